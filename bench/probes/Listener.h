#pragma once

#include <atomic>
#include <span>

namespace bench {

/// Stands in for the sound card behind SDL's audio thread: it takes one buffer for each buffer's
/// length of real time, and notes when sound follows silence. Make it before the device opens.
class Listener {
public:
    Listener();

    /// Whether the last buffer held nothing audible.
    bool isSilent() const { return m_soundSinceMs == kSilence; }
    /// When the first audible sample is due: its buffer's arrival plus its place in that buffer.
    double soundSinceMs() const { return m_soundSinceMs; }

private:
    static constexpr double kSilence = 0;

    void take(std::span<const float> samples);
    void waitForRoom();

    std::atomic<double> m_soundSinceMs = kSilence;
    double m_nextBufferMs = 0;
};

}  // namespace bench
