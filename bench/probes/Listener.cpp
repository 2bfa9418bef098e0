#include "bench/probes/Listener.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "bench/Readings.h"
#include "engine/audio/Mixer.h"

using namespace engine;

namespace bench {
namespace {

/// 60 dB below full scale.
constexpr float kAudible = 0.001f;
constexpr double kFrameMs = 1000.0 / Mixer::kSampleRate;

}  // namespace

Listener::Listener() {
    // SDL's drivers without hardware wait whole milliseconds; this one can be told not to wait.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    mixer().setOutputObserver([this](std::span<const float> samples) {
        take(samples);
        waitForRoom();
    });
}

void Listener::take(std::span<const float> samples) {
    const auto first =
        std::ranges::find_if(samples, [](float sample) { return std::abs(sample) >= kAudible; });
    if (first == samples.end()) {
        m_soundSinceMs = kSilence;
    } else if (isSilent()) {
        const auto frame = (first - samples.begin()) / 2;  // Two samples to a frame.
        m_soundSinceMs = nowInMs() + static_cast<double>(frame) * kFrameMs;
    }
}

void Listener::waitForRoom() {
    const double now = nowInMs();
    m_nextBufferMs = std::max(m_nextBufferMs + Mixer::kBufferFrames * kFrameMs, now);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(m_nextBufferMs - now));
}

}  // namespace bench
