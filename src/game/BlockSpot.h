#pragma once

#include "engine/scene/Sprite.h"

/// The ring that flashes where the cursor of a long tile reaches a spot.
class BlockSpot : public engine::Sprite {
public:
    static BlockSpot* create();
    BlockSpot();

    void startSpot();

private:
    engine::Sprite* m_core;
    engine::Sprite* m_ring;
};
