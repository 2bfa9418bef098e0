#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class VoicePool;
class WorkerThread;
struct Pcm;

using SoundId = int;
inline constexpr SoundId kNoSound = -1;

/// Decodes, keeps and mixes MP3 sounds. The mix goes to the audio device once that is open;
/// until then whoever wants it pulls it with `render`.
class Mixer {
public:
    using OutputObserver = std::function<void(std::span<const float>)>;

    /// Every sound must be at this rate; one at another is refused like a damaged file.
    static constexpr int kSampleRate = 44100;
    static constexpr int kBufferFrames = 256;
    /// One more sound than this takes the place of the oldest that does not loop.
    static constexpr int kMaxVoices = 64;

    /// False, with a notice, when there is no audio device; the game then runs silent. The sound
    /// library's own messages are printed only while the log is verbose.
    bool openDevice();
    void closeDevice();
    /// Fills the buffer with the next interleaved stereo frames.
    void render(std::span<float> samples);
    /// Shown each buffer that `render` has filled, on its thread. Set it while no device is open.
    void setOutputObserver(OutputObserver observer) { m_outputObserver = std::move(observer); }

    /// Decodes on another thread. `onDone` always comes later, on the engine thread.
    void preload(const std::string& path, std::function<void(bool loaded)> onDone = {});
    /// A sound that is playing plays on.
    void unload(const std::string& path);

    /// Ids are positive; `kNoSound` when the file cannot be played.
    SoundId play(const std::string& path, bool loop = false);
    /// Does nothing for a sound that has ended.
    void stop(SoundId id);
    /// Holds the sounds that are playing now where they are.
    void pause();
    void resume();
    /// How many sounds are playing or paused.
    int voiceCount();

private:
    friend Mixer& mixer();

    /// A file that is being decoded.
    struct Load {
        bool wanted = true;
        std::vector<std::function<void(bool)>> callbacks;
    };

    Mixer();
    ~Mixer();
    void shutDown();

    void finishLoad(const std::string& path, std::optional<Pcm> pcm);
    void keep(const std::string& path, std::optional<Pcm> pcm);

    std::unique_ptr<VoicePool> m_voices;
    std::unique_ptr<WorkerThread> m_decoder;
    std::map<std::string, std::shared_ptr<const Pcm>> m_sounds;
    std::map<std::string, Load> m_loads;
    OutputObserver m_outputObserver;
    std::uint32_t m_device = 0;
};

Mixer& mixer();

}  // namespace engine
