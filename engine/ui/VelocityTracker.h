#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

/// Tells how fast a finger was moving along one axis over the last few ticks of game time.
class VelocityTracker {
public:
    void clear() { m_samples = {}; }
    void add(float position);
    /// Points a second up to the position added in this tick; 0 without an earlier one.
    float velocity() const;

private:
    static constexpr std::uint64_t kWindowTicks = 6;

    struct Sample {
        std::uint64_t tick = 0;
        float position = 0;
    };

    const Sample* sampleAt(std::uint64_t tick) const;

    /// The last position of each recent tick.
    std::array<std::optional<Sample>, kWindowTicks> m_samples;
};

}  // namespace engine
