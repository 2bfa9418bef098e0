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
/// A voice that is stopped or taken over keeps its place until it has faded out.
class VoicePool {
public:
    /// Neither allocates nor frees, so that the audio thread never waits for the heap.
    void render(std::span<float> samples);

    SoundId play(std::shared_ptr<const Pcm> sound, bool loop);
    void stop(SoundId id);
    void pause();
    void resume();
    /// Lets go of the voices that have ended, and returns how many are kept.
    int dropEnded();

private:
    static constexpr std::size_t kPlaces = Mixer::kMaxVoices + Mixer::kMaxFadingVoices;

    /// The one that a new voice takes over when all are kept. Under the lock.
    Voice& oldestKept();
    /// The fading voice that a new one takes the place of when no place is free. Under the lock.
    Voice& nearestSilence();

    std::mutex m_lock;
    /// Under the lock. A place is taken by its voice until `dropEnded` frees it.
    std::array<Voice, kPlaces> m_voices;
    /// The samples of the voice in each place, let go of by the engine's thread outside the lock.
    std::array<std::shared_ptr<const Pcm>, kPlaces> m_sounds;
    Limiter m_limiter;
    SoundId m_lastId = 0;
};

}  // namespace engine
