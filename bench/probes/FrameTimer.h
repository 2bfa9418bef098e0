#pragma once

#include <vector>

#include "bench/Readings.h"
#include "bench/floor/BareWindow.h"

namespace bench {

/// Times frames of the game, each beside a frame of the floor, so that whatever else the machine
/// does slows both alike.
class FrameTimer {
public:
    /// Draws the game and waits for it. `logicMs` is what the frame has cost before its drawing.
    void finishFrame(double logicMs);
    Readings readings() const;

private:
    BareWindow m_floor;
    std::vector<double> m_gameMs;
    std::vector<double> m_floorMs;
};

}  // namespace bench
