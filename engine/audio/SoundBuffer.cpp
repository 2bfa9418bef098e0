/*
 * Copies decoded samples into an OpenAL buffer that lives as long as this object. A source must
 * let go of the buffer before it can be deleted.
 */
#include "engine/audio/SoundBuffer.h"

#include <AL/al.h>

#include <span>

namespace engine {

SoundBuffer::SoundBuffer(const Pcm& pcm) : m_mono(pcm.channels == 1) {
    alGenBuffers(1, &m_handle);
    alBufferData(m_handle, m_mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                 static_cast<ALsizei>(std::span(pcm.samples).size_bytes()), pcm.sampleRate);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &m_handle);
}

}  // namespace engine
