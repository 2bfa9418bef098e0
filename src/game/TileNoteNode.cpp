/*
 * Creates spots with the theme's frame; `TileNode` fills in tick and notes.
 */
#include "game/TileNoteNode.h"

#include "song/ThemeManager.h"

using namespace engine;

TileNoteNode* TileNoteNode::create() {
    return make<TileNoteNode>();
}

TileNoteNode::TileNoteNode() {
    setFrame(themeFrame("Tile_Img_Spot_%d.png"));
}
