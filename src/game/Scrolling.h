#pragma once

#include "song/SongDataManager.h"

/// How far the board moves in one tick at its present speed. The step is fixed, so that a slow
/// frame never makes the tiles jump.
inline float scrollStep() {
    return SongDataManager::shared()->getBlockMoveSpeed() / 60;
}
