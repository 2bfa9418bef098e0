#pragma once

#include <vector>

#include "bench/Readings.h"
#include "bench/floor/BareWindow.h"
#include "bench/floor/SceneFloor.h"

namespace bench {

/// Times frames of the game, each beside a frame of each floor, so that whatever else the machine
/// does slows all alike: the two blended screens, and the same frame drawn again with bare GL.
class FrameTimer {
public:
    /// Draws the game and waits for it. `logicMs` is what the frame has cost before its drawing.
    void finishFrame(double logicMs);
    Readings readings() const;

private:
    BareWindow m_floor;
    SceneFloor m_sceneFloor;
    std::vector<double> m_gameMs;
    std::vector<double> m_floorMs;
    std::vector<double> m_sceneFloorMs;
};

}  // namespace bench
