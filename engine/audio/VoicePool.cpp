#include "engine/audio/VoicePool.h"

#include <algorithm>
#include <functional>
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
    auto* place = std::ranges::find_if(m_voices, &Voice::isFree);
    if (place == m_voices.end()) {
        // The oldest voice that does not loop, or else the oldest.
        const auto age = [](const Voice& voice) { return std::pair(voice.loops(), voice.id()); };
        place = std::ranges::min_element(m_voices, {}, age);
    }
    *place = Voice(++m_lastId, *sound, loop);
    replaced = std::exchange(m_sounds[place - m_voices.begin()], std::move(sound));
    return m_lastId;
}

void VoicePool::stop(SoundId id) {
    endVoices([id](const Voice& voice) { return voice.id() == id; });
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
    return endVoices(std::mem_fn(&Voice::hasEnded));
}

template <class Picks>
int VoicePool::endVoices(Picks ends) {
    std::array<bool, Mixer::kMaxVoices> vacant{};
    {
        const std::scoped_lock lock(m_lock);
        for (std::size_t place = 0; place < m_voices.size(); ++place) {
            if (!m_voices[place].isFree() && ends(m_voices[place])) m_voices[place] = {};
            vacant[place] = m_voices[place].isFree();
        }
    }
    // A sound that was unloaded while it played is freed here, with the lock open.
    for (std::size_t place = 0; place < m_voices.size(); ++place) {
        if (vacant[place]) m_sounds[place].reset();
    }
    return static_cast<int>(std::ranges::count(vacant, false));
}

}  // namespace engine
