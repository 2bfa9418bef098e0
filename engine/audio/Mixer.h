#pragma once

#include <functional>
#include <span>
#include <string>

namespace engine {

using SoundId = int;
inline constexpr SoundId kNoSound = -1;

/// Decodes, keeps and mixes MP3 sounds. The mix goes to the audio device once that is open;
/// until then whoever wants it pulls it with `render`.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBufferFrames = 256;

    /// False, with a notice, when there is no audio device; the game then runs silent.
    bool openDevice();
    void closeDevice();
    /// Fills the buffer with the next interleaved stereo frames.
    void render(std::span<float> samples);

    /// Decodes on another thread. `onDone` always comes later, on the engine thread.
    void preload(const std::string& path, std::function<void(bool loaded)> onDone = {});
    /// A sound that is playing plays on.
    void unload(const std::string& path);

    /// Ids are positive; `kNoSound` when the file cannot be played.
    SoundId play(const std::string& path, bool loop = false, float volume = 1);
    /// Does nothing for a sound that has ended.
    void stop(SoundId id);
    void pause();
    void resume();
};

Mixer& mixer();

}  // namespace engine
