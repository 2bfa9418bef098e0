#include "engine/audio/Voice.h"

namespace engine {
namespace {

constexpr float kFullScale = 32768;

}  // namespace

void Voice::mixInto(std::span<float> mix) {
    if (isFree() || m_paused) return;
    const int channels = m_sound->channels;
    const std::size_t frames = m_sound->frames();
    for (std::size_t out = 0; out < mix.size() && m_next < frames; out += 2) {
        const std::int16_t* frame = &m_sound->samples[m_next * channels];
        mix[out] += frame[0] / kFullScale;
        mix[out + 1] += frame[channels - 1] / kFullScale;
        if (++m_next == frames && m_loops) m_next = 0;
    }
}

}  // namespace engine
