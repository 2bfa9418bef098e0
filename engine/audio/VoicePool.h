#pragma once

#include <AL/alc.h>

#include <list>
#include <span>

#include "engine/audio/Limiter.h"
#include "engine/audio/Voice.h"

namespace engine {

/// The voices that sound, and the OpenAL loopback device that mixes and limits them. Every
/// `SoundBuffer` must go before it does.
class VoicePool {
public:
    /// Null, with a warning, when OpenAL cannot mix.
    static std::unique_ptr<VoicePool> create();

    VoicePool(const VoicePool&) = delete;
    VoicePool& operator=(const VoicePool&) = delete;
    ~VoicePool();

    /// The one operation that another thread may call.
    void render(std::span<float> samples);

    SoundId play(std::shared_ptr<SoundBuffer> sound, bool loop);
    void stop(SoundId id);
    void pause();
    void resume();
    /// Lets go of the voices that have ended, and returns how many remain.
    int dropEnded();

private:
    VoicePool();
    void dropOldest();

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    Limiter m_limiter;
    std::list<Voice> m_voices;
    SoundId m_lastId = 0;
};

}  // namespace engine
