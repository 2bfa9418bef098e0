#include "engine/audio/Voice.h"

namespace engine {
namespace {

constexpr float kFullScale = 32768;

}  // namespace

void Voice::mixInto(std::span<float> mix) {
    if (isFree()) return;
    const int channels = m_sound->channels;
    const std::size_t frames = m_sound->frames();
    for (std::size_t out = 0; out < mix.size() && m_next < frames && stepRamp(); out += 2) {
        // Exactly the sample at full level, as the division is by the same number.
        const float gain = static_cast<float>(m_level) / (kFullScale * Mixer::kRampFrames);
        const std::int16_t* frame = &m_sound->samples[m_next * channels];
        mix[out] += frame[0] * gain;
        mix[out + 1] += frame[channels - 1] * gain;
        if (++m_next == frames && m_loops) m_next = 0;
    }
}

bool Voice::stepRamp() {
    if (!m_stopping && !m_paused) {
        if (m_level < Mixer::kRampFrames) ++m_level;
        return true;
    }
    if (m_level == 0) return false;
    --m_level;
    return true;
}

}  // namespace engine
