/*
 * Flashes two centred theme pictures, one shrinking to almost nothing while the other triples in
 * size and fades out. The node stays hidden until startSpot first runs.
 */
#include "game/BlockSpot.h"

#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "song/ThemeManager.h"

using namespace engine;

BlockSpot* BlockSpot::create() {
    return make<BlockSpot>();
}

BlockSpot::BlockSpot() {
    const float side = windowSize().width / 4;
    setSize({side, side});
    setVisible(false);
    m_core = add(fromFrame(themeFrame("Tile_Img_Spot_%d_1.png")), center());
    m_ring = add(fromFrame(themeFrame("Tile_Img_Spot_%d_2.png")), center());
}

void BlockSpot::startSpot() {
    setVisible(true);
    for (Sprite* sprite : {m_core, m_ring}) {
        // Scaling left over from an earlier flash would fight the reset below.
        sprite->stopAllActions();
        sprite->setScale(1);
    }
    m_ring->setOpacity(255);
    m_core->run(scaleTo(0.2f, 0.01f));
    m_ring->run(together(scaleTo(0.2f, 3), fadeOut(0.3f)));
}
