#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

/// OpenAL pans a mono sound to the middle at 0.596 of its level; this brings it back to full.
constexpr float kMonoGain = 1 / 0.596f;

}  // namespace

Voice::Voice(SoundId id, std::shared_ptr<SoundBuffer> sound, bool loop)
    : m_id(id), m_sound(std::move(sound)), m_loops(loop) {
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_sound->handle()));
    alSourcei(m_source, AL_LOOPING, loop);
    alSourcef(m_source, AL_MAX_GAIN, kMonoGain);
    alSourcef(m_source, AL_GAIN, m_sound->isMono() ? kMonoGain : 1);
    // Stereo goes straight to left and right, not through virtual loudspeakers.
    alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcePlay(m_source);
}

Voice::~Voice() {
    alDeleteSources(1, &m_source);
}

bool Voice::hasEnded() const {
    return state() == AL_STOPPED;
}

void Voice::pause() {
    alSourcePause(m_source);
}

void Voice::resume() {
    if (state() == AL_PAUSED) alSourcePlay(m_source);
}

int Voice::state() const {
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace engine
