#pragma once

#include <vector>

#include "engine/scene/Sprite.h"
#include "song/SongTileData.h"

/// A spot on a long tile, with the notes that sound when the cursor reaches it.
class TileNoteNode : public engine::Sprite {
public:
    static TileNoteNode* create();
    TileNoteNode();

    int getAppearTick() const { return m_appearTick; }
    void setAppearTick(int tick) { m_appearTick = tick; }

    std::vector<const SongNoteData*> notes;

private:
    int m_appearTick = 0;
};
