#pragma once

#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBuffer.h"

namespace engine {

/// One playing of a sound, from the voice's construction to the sound's end or the voice's.
class Voice {
public:
    Voice(SoundId id, std::shared_ptr<SoundBuffer> sound, bool loop);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    SoundId id() const { return m_id; }
    bool loops() const { return m_loops; }
    bool hasEnded() const;

    void pause();
    void resume();

private:
    int state() const;

    SoundId m_id;
    std::shared_ptr<SoundBuffer> m_sound;
    bool m_loops;
    unsigned m_source = 0;
};

}  // namespace engine
