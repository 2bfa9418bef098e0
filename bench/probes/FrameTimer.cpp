#include "bench/probes/FrameTimer.h"

#include "engine/app/Director.h"

namespace bench {

void FrameTimer::finishFrame(double logicMs) {
    const auto drawGame = [] {
        engine::director().draw();
        engine::director().view()->finish();
    };
    m_gameMs.push_back(logicMs + millisecondsFor(drawGame));
    m_floorMs.push_back(millisecondsFor([this] { m_floor.drawFrame(); }));
}

Readings FrameTimer::readings() const {
    return {{"frame_ms", median(m_gameMs)},
            {"floor_ms", median(m_floorMs)},
            {"frame_vs_floor", median(m_gameMs) / median(m_floorMs)}};
}

}  // namespace bench
