#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/Limiter.h"
#include "engine/audio/Voice.h"

namespace engine {

/// The voices that sound, which it mixes and limits. The audio thread calls `render`, and the
/// engine's thread the rest. Neither waits for the other longer than the mixing of one buffer.
class VoicePool {
public:
    /// Neither allocates nor frees, so that the audio thread never waits for the heap.
    void render(std::span<float> samples);

    SoundId play(std::shared_ptr<const Pcm> sound, bool loop);
    void stop(SoundId id);
    void pause();
    void resume();
    /// Lets go of the voices that have ended, and returns how many remain.
    int dropEnded();

private:
    /// Frees the places of the voices that `ends` picks, and returns how many voices remain.
    template <class Picks>
    int endVoices(Picks ends);

    std::mutex m_lock;
    /// Under the lock. A place is taken by its voice until `endVoices` frees it.
    std::array<Voice, Mixer::kMaxVoices> m_voices;
    /// The samples of the voice in each place, let go of by the engine's thread outside the lock.
    std::array<std::shared_ptr<const Pcm>, Mixer::kMaxVoices> m_sounds;
    Limiter m_limiter;
    SoundId m_lastId = 0;
};

}  // namespace engine
