#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

constexpr float kFullScale = 1;
/// A peak holds the gain down for this long before it, so that a slow rise has no flat top.
constexpr int kHoldFrames = Mixer::kSampleRate / 1000;
/// How far the gain may fall in a frame on its way down to a peak: to nothing in a millisecond.
constexpr float kAttackStep = 1.0f / kHoldFrames;
/// Each frame the gain closes this share of its distance to 1: a fifth of a second to recover.
const float kRelease = 1 - std::exp(-1.0f / (0.2f * Mixer::kSampleRate));
/// Closer than this the gain is 1, so that quiet sound is left exactly as it is.
constexpr float kRecovered = 1e-6f;

}  // namespace

Limiter::Limiter() {
    m_ceilings.reserve(Mixer::kBufferFrames);
}

void Limiter::apply(std::span<float> samples) {
    findCeilings(samples);
    for (std::size_t frame = 0; frame < m_ceilings.size(); ++frame) {
        m_gain += (1 - m_gain) * kRelease;
        if (1 - m_gain < kRecovered) m_gain = 1;
        m_gain = std::min(m_gain, m_ceilings[frame]);
        if (m_gain == 1) continue;
        samples[2 * frame] *= m_gain;
        samples[2 * frame + 1] *= m_gain;
    }
}

void Limiter::findCeilings(std::span<const float> samples) {
    const std::size_t frames = samples.size() / 2;
    m_ceilings.assign(frames, 1);
    std::vector<float>& ceilings = m_ceilings;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float level =
            std::max(std::abs(samples[2 * frame]), std::abs(samples[2 * frame + 1]));
        if (level <= kFullScale) continue;
        // Every frame of the hold before a peak gets the peak's gain.
        const float gain = kFullScale / level;
        const std::size_t first = frame > kHoldFrames ? frame - kHoldFrames : 0;
        for (std::size_t held = first; held <= frame; ++held) {
            ceilings[held] = std::min(ceilings[held], gain);
        }
    }
    // Before that, the gain comes down gradually.
    for (std::size_t frame = frames; frame-- > 1;) {
        ceilings[frame - 1] = std::min(ceilings[frame - 1], ceilings[frame] + kAttackStep);
    }
}

}  // namespace engine
