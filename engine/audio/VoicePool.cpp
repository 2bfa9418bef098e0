#include "engine/audio/VoicePool.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace engine {

void VoicePool::render(std::span<float> samples) {
    {
        const std::scoped_lock lock(m_lock);
        for (Voice& voice : m_voices) voice.mixInto(samples);
    }
    m_limiter.apply(samples);
    // The limiter overshoots by a rounding error, which would wrap around as a whole number.
    for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

SoundId VoicePool::play(std::shared_ptr<const Pcm> sound, bool loop) {
    dropEnded();
    // Declared before the lock, so that the sound of a voice replaced here is freed after it.
    std::shared_ptr<const Pcm> replaced;
    const std::scoped_lock lock(m_lock);
    if (std::ranges::count_if(m_voices, &Voice::isKept) == Mixer::kMaxVoices) oldestKept().stop();
    auto* place = std::ranges::find_if(m_voices, &Voice::isFree);
    if (place == m_voices.end()) place = &nearestSilence();
    *place = Voice(++m_lastId, *sound, loop);
    replaced = std::exchange(m_sounds[place - m_voices.begin()], std::move(sound));
    return m_lastId;
}

void VoicePool::stop(SoundId id) {
    const std::scoped_lock lock(m_lock);
    auto* const stopped = std::ranges::find_if(
        m_voices, [id](const Voice& voice) { return voice.isKept() && voice.id() == id; });
    if (stopped != m_voices.end()) stopped->stop();
}

void VoicePool::pause() {
    const std::scoped_lock lock(m_lock);
    for (Voice& voice : m_voices) voice.pause();
}

void VoicePool::resume() {
    const std::scoped_lock lock(m_lock);
    for (Voice& voice : m_voices) voice.resume();
}

int VoicePool::dropEnded() {
    std::array<bool, kPlaces> vacant{};
    int kept = 0;
    {
        const std::scoped_lock lock(m_lock);
        for (std::size_t place = 0; place < m_voices.size(); ++place) {
            if (m_voices[place].hasEnded()) m_voices[place] = {};
            vacant[place] = m_voices[place].isFree();
            kept += m_voices[place].isKept();
        }
    }
    // A sound that was unloaded while it played is freed here, with the lock open.
    for (std::size_t place = 0; place < m_voices.size(); ++place) {
        if (vacant[place]) m_sounds[place].reset();
    }
    return kept;
}

// The oldest voice that does not loop, or else the oldest.
Voice& VoicePool::oldestKept() {
    const auto age = [](const Voice& voice) {
        return std::tuple(!voice.isKept(), voice.loops(), voice.id());
    };
    return *std::ranges::min_element(m_voices, {}, age);
}

// Only where more voices were stopped within a buffer than there are places to fade out in.
Voice& VoicePool::nearestSilence() {
    const auto loudness = [](const Voice& voice) {
        return std::pair(voice.isKept(), voice.level());
    };
    return *std::ranges::min_element(m_voices, {}, loudness);
}

}  // namespace engine
