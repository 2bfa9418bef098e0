#pragma once

#include "engine/audio/Pcm.h"

namespace engine {

/// A sound's samples in OpenAL's keeping. The voices that play it share it with the cache.
class SoundBuffer {
public:
    explicit SoundBuffer(const Pcm& pcm);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    unsigned handle() const { return m_handle; }
    bool isMono() const { return m_mono; }

private:
    unsigned m_handle = 0;
    bool m_mono;
};

}  // namespace engine
