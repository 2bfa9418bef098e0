#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Tells a host how many ticks are due, so that game time keeps to the monotonic clock whatever
/// the display's refresh rate. It catches up after a slow frame, but not after a stall.
class TickPacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit TickPacer(float tickSeconds) : m_tickLength(tickSeconds) {}

    /// Counts the ticks that it returns as done.
    int takeDueTicks(Clock::time_point now);
    Clock::time_point nextTick() const;

private:
    static constexpr int kMostTicksAtOnce = 6;

    std::chrono::duration<double> m_tickLength;
    Clock::time_point m_start;
    std::int64_t m_done = 0;
};

}  // namespace engine
