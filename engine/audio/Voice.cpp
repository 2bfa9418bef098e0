#include "engine/audio/Voice.h"

namespace engine {
namespace {

constexpr float kFullScale = 32768;

/// Exactly that of a plain sample at full level, as the division is then by the same number.
float gainAt(int level) {
    return static_cast<float>(level) / (kFullScale * Mixer::kRampFrames);
}

}  // namespace

void Voice::mixInto(std::span<float> mix) {
    if (isFree()) return;
    std::size_t out = 0;
    // Along the ramp frame by frame, and then, as most of the time, at full level.
    while (out < mix.size() && !isSteady() && stepRamp()) out = mixFrame(mix, out);
    if (isSteady()) mixSteadily(mix.subspan(out));
}

void Voice::mixSteadily(std::span<float> mix) {
    const int channels = m_sound->channels;
    const std::size_t frames = m_sound->frames();
    for (std::size_t out = 0; out < mix.size() && m_next < frames; out += 2) {
        const std::int16_t* frame = &m_sound->samples[m_next * channels];
        mix[out] += frame[0] / kFullScale;
        mix[out + 1] += frame[channels - 1] / kFullScale;
        if (++m_next == frames && m_loops) m_next = 0;
    }
}

std::size_t Voice::mixFrame(std::span<float> mix, std::size_t out) {
    const int channels = m_sound->channels;
    const std::int16_t* frame = &m_sound->samples[m_next * channels];
    mix[out] += frame[0] * m_gain;
    mix[out + 1] += frame[channels - 1] * m_gain;
    if (++m_next == m_sound->frames() && m_loops) m_next = 0;
    return out + 2;
}

bool Voice::stepRamp() {
    const bool fadesOut = m_stopping || m_paused;
    if (m_next == m_sound->frames() || (fadesOut && m_level == 0)) return false;
    m_gain = gainAt(m_level += fadesOut ? -1 : 1);
    return true;
}

}  // namespace engine
