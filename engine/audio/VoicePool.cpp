#include "engine/audio/VoicePool.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Floating-point output is not dithered, so the same calls always give the same samples. OpenAL's
// own limiter would delay the mix by a millisecond to look ahead; ours looks within the buffer.
// clang-format off
constexpr ALCint kAttributes[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
    ALC_FREQUENCY,            Mixer::kSampleRate,
    ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,
    ALC_HRTF_SOFT,            ALC_FALSE,
    ALC_MAX_AUXILIARY_SENDS,  0,
    0};
// clang-format on

}  // namespace

std::unique_ptr<VoicePool> VoicePool::create() {
    std::unique_ptr<VoicePool> pool(new VoicePool);
    if (pool->m_context && alcMakeContextCurrent(pool->m_context)) return pool;
    log::warning("OpenAL's loopback device cannot be opened");
    return nullptr;
}

VoicePool::VoicePool() : m_device(alcLoopbackOpenDeviceSOFT(nullptr)) {
    if (m_device) m_context = alcCreateContext(m_device, kAttributes);
}

VoicePool::~VoicePool() {
    m_voices.clear();
    alcMakeContextCurrent(nullptr);
    if (m_context) alcDestroyContext(m_context);
    if (m_device) alcCloseDevice(m_device);
}

void VoicePool::render(std::span<float> samples) {
    alcRenderSamplesSOFT(m_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    m_limiter.apply(samples);
    // The limiter overshoots by a rounding error, which would wrap around as a whole number.
    for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

SoundId VoicePool::play(std::shared_ptr<SoundBuffer> sound, bool loop) {
    if (dropEnded() == Mixer::kMaxVoices) dropOldest();
    return m_voices.emplace_back(++m_lastId, std::move(sound), loop).id();
}

void VoicePool::stop(SoundId id) {
    m_voices.remove_if([id](const Voice& voice) { return voice.id() == id; });
}

void VoicePool::pause() {
    for (Voice& voice : m_voices) voice.pause();
}

void VoicePool::resume() {
    for (Voice& voice : m_voices) voice.resume();
}

int VoicePool::dropEnded() {
    m_voices.remove_if(std::mem_fn(&Voice::hasEnded));
    return static_cast<int>(m_voices.size());
}

void VoicePool::dropOldest() {
    const auto oldest = std::ranges::find(m_voices, false, &Voice::loops);
    m_voices.erase(oldest == m_voices.end() ? m_voices.begin() : oldest);
}

}  // namespace engine
