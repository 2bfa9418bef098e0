#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
    /// A voice that is stopped, paused or taken over fades out over this many frames, 3 ms, and one
    /// that resumes fades in: long enough that no click is heard, and short enough that a stopped
    /// sound is silent within the device's next buffer.
    static constexpr int kRampFrames = kSampleRate * 3 / 1000;
    static_assert(kRampFrames <= kBufferFrames);
    /// Room for this many stopped voices to fade out beside the others: for all of them, stopped
    /// within one buffer. Beyond that a new voice takes the place of the one nearest silence.
    static constexpr int kMaxFadingVoices = kMaxVoices;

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

    /// Ids are positive; `kNoSound` when the file cannot be played. A file that could not be played
    /// is not decoded again here, only by the next `preload`.
    SoundId play(const std::string& path, bool loop = false);
    /// Fades the sound out. Does nothing for a sound that has ended or is being stopped.
    void stop(SoundId id);
    /// Fades the sounds that are playing now out and holds them where they are; `resume` fades them
    /// in from there.
    void pause();
    void resume();
    /// How many sounds are playing or paused; a stopped one that still fades out is not counted.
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
    /// Says why the sound cannot be played, once, and remembers that it cannot.
    void refuse(const std::string& path, const std::optional<Pcm>& pcm);

    std::unique_ptr<VoicePool> m_voices;
    std::unique_ptr<WorkerThread> m_decoder;
    std::map<std::string, std::shared_ptr<const Pcm>> m_sounds;
    std::map<std::string, Load> m_loads;
    /// Missing, damaged or at another rate, as the last decoding found.
    std::set<std::string> m_refused;
    OutputObserver m_outputObserver;
    std::uint32_t m_device = 0;
};

Mixer& mixer();

}  // namespace engine
