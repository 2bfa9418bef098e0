#pragma once

#include <cstddef>
#include <span>

#include "engine/audio/Mixer.h"
#include "engine/audio/Pcm.h"

namespace engine {

/// One playing of a sound: which sound, how far it has come, and whether it loops or waits. A
/// voice made by default is a free place. It keeps no hold on its samples: its owner does.
class Voice {
public:
    Voice() = default;
    Voice(SoundId id, const Pcm& sound, bool loop) : m_id(id), m_sound(&sound), m_loops(loop) {}

    SoundId id() const { return m_id; }
    bool isFree() const { return m_id == kNoSound; }
    bool loops() const { return m_loops; }
    /// From the moment its last frame has been mixed; never for a loop.
    bool hasEnded() const { return !isFree() && m_next == m_sound->frames(); }

    void pause() { m_paused = true; }
    void resume() { m_paused = false; }

    /// Adds the next frames to interleaved stereo, mono at full level to both sides.
    void mixInto(std::span<float> mix);

private:
    SoundId m_id = kNoSound;
    const Pcm* m_sound = nullptr;
    bool m_loops = false;
    bool m_paused = false;
    std::size_t m_next = 0;
};

}  // namespace engine
