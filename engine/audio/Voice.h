#pragma once

#include <cstddef>
#include <span>

#include "engine/audio/Mixer.h"
#include "engine/audio/Pcm.h"

namespace engine {

/// One playing of a sound: which sound, how far it has come, whether it loops or waits, and how
/// far up its ramp it is. A stop or a pause takes it down to silence over `Mixer::kRampFrames`
/// and a resume back up, since a wave cut off mid-way is heard as a click. A voice made by default
/// is a free place. It keeps no hold on its samples: its owner does.
class Voice {
public:
    Voice() = default;
    Voice(SoundId id, const Pcm& sound, bool loop) : m_id(id), m_sound(&sound), m_loops(loop) {}

    SoundId id() const { return m_id; }
    bool isFree() const { return m_id == kNoSound; }
    bool loops() const { return m_loops; }
    /// Playing or paused, and not on its way out after a stop.
    bool isKept() const { return !isFree() && !m_stopping; }
    /// From the moment its last frame has been mixed, or it has faded out after a stop.
    bool hasEnded() const {
        return !isFree() && (m_next == m_sound->frames() || (m_stopping && m_level == 0));
    }
    /// Steps up its ramp, from 0 for silence to `Mixer::kRampFrames` for full level.
    int level() const { return m_level; }

    void stop() { m_stopping = true; }
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }

    /// Adds the next frames to interleaved stereo, mono at full level to both sides.
    void mixInto(std::span<float> mix);

private:
    /// Playing at full level.
    bool isSteady() const { return !m_stopping && !m_paused && m_level == Mixer::kRampFrames; }
    /// Moves a step along the ramp; false at the sound's end, or once a stopped or paused voice
    /// has come down to silence, where it stays on its frame.
    bool stepRamp();
    /// Adds the next frame at the voice's level at `out`, and returns where the next one goes.
    std::size_t mixFrame(std::span<float> mix, std::size_t out);
    /// Adds the next frames at full level, in a loop of its own: a look at the ramp in each frame
    /// would make the mix of many voices half as slow again.
    void mixSteadily(std::span<float> mix);

    SoundId m_id = kNoSound;
    const Pcm* m_sound = nullptr;
    bool m_loops = false;
    bool m_paused = false;
    bool m_stopping = false;
    int m_level = Mixer::kRampFrames;
    /// What a sample is multiplied by on its way into the mix, for the level.
    float m_gain = 1.0f / 32768;
    std::size_t m_next = 0;
};

}  // namespace engine
