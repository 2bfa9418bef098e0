/*
 * Keeps one position per tick in a ring of slots and takes the velocity between this tick's sample
 * and the oldest one still in the window.
 */
#include "engine/ui/VelocityTracker.h"

#include "engine/app/Director.h"

namespace engine {

void VelocityTracker::add(float position) {
    const std::uint64_t now = director().tickCount();
    m_samples[now % kWindowTicks] = Sample{now, position};
}

float VelocityTracker::velocity() const {
    const std::uint64_t now = director().tickCount();
    const Sample* latest = sampleAt(now);
    for (std::uint64_t age = kWindowTicks - 1; latest && age > 0; --age) {
        if (const Sample* oldest = sampleAt(now - age)) {
            return (latest->position - oldest->position) / (age * director().tickSeconds());
        }
    }
    return 0;
}

const VelocityTracker::Sample* VelocityTracker::sampleAt(std::uint64_t tick) const {
    const auto& sample = m_samples[tick % kWindowTicks];
    // Ticks 7 and 13 share slot 1, so the stored tick tells a current sample from a stale one.
    return sample && sample->tick == tick ? &*sample : nullptr;
}

}  // namespace engine
