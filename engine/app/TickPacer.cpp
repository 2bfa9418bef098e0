/*
 * Counts ticks from a fixed start, not from frame to frame, so rounding errors don't add up.
 */
#include "engine/app/TickPacer.h"

namespace engine {

int TickPacer::takeDueTicks(Clock::time_point now) {
    const auto due = static_cast<std::int64_t>((now - m_start) / m_tickLength) + 1 - m_done;
    // After a stall, counting restarts at `now` with one tick done.
    if (due > kMostTicksAtOnce) {
        m_start = now;
        m_done = 1;
        return 1;
    }
    m_done += due;
    return static_cast<int>(due);
}

TickPacer::Clock::time_point TickPacer::nextTick() const {
    return m_start + std::chrono::ceil<Clock::duration>(m_tickLength * m_done);
}

}  // namespace engine
