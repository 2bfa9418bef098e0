#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <alsa/error.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/app/WorkQueue.h"
#include "engine/audio/Pcm.h"
#include "engine/audio/VoicePool.h"
#include "engine/base/Log.h"
#include "engine/base/WorkerThread.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// SDL asks for the highest priority for its audio thread, which takes special rights; without
/// them the limit of nice values may still allow some. Refused, the thread plays on as it is.
void raisePriorityAsFarAsAllowed() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NICE, &limit) != 0) return;
    constexpr rlim_t kHighest = 40;  // Nice -20.
    const int allowed = 20 - static_cast<int>(std::min(limit.rlim_cur, kHighest));
    // On Linux a process's priority is its thread's.
    if (allowed < getpriority(PRIO_PROCESS, 0)) setpriority(PRIO_PROCESS, 0, allowed);
}

/// Where there is no sound card, ALSA would print eight lines of its search for one before the
/// notice that says so. A verbose log leaves it its own words.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void fillDeviceBuffer(void* mixer, Uint8* stream, int bytes) {
    [[maybe_unused]] thread_local const bool raised = (raisePriorityAsFarAsAllowed(), true);
    static_cast<Mixer*>(mixer)->render({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

Mixer::Mixer() : m_voices(std::make_unique<VoicePool>()) {}

Mixer::~Mixer() = default;

bool Mixer::openDevice() {
    if (m_device != 0) return true;
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = fillDeviceBuffer,
                               .userdata = this};
    snd_lib_error_set_handler(log::isVerbose() ? nullptr : ignoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        m_device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    }
    if (m_device == 0) {
        log::info("No audio device (%s); running without sound.", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(m_device, SDL_FALSE);
    return true;
}

void Mixer::closeDevice() {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(std::exchange(m_device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::render(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    if (m_voices) m_voices->render(samples);
    if (m_outputObserver) m_outputObserver(samples);
}

void Mixer::preload(const std::string& path, std::function<void(bool)> onDone) {
    if (m_sounds.contains(path)) {
        if (onDone) post([onDone = std::move(onDone)] { onDone(true); });
        return;
    }
    const auto [load, isNew] = m_loads.try_emplace(path);
    load->second.wanted = true;
    if (onDone) load->second.callbacks.push_back(std::move(onDone));
    if (!isNew) return;
    if (!m_decoder) m_decoder = std::make_unique<WorkerThread>();
    m_decoder->start([this, path, file = files::fullPath(path), job = BackgroundJob()] {
        post([this, path, pcm = decodeMp3(file)]() mutable { finishLoad(path, std::move(pcm)); });
    });
}

void Mixer::unload(const std::string& path) {
    m_sounds.erase(path);
    if (const auto load = m_loads.find(path); load != m_loads.end()) load->second.wanted = false;
    if (m_voices) m_voices->dropEnded();
}

SoundId Mixer::play(const std::string& path, bool loop) {
    if (m_refused.contains(path)) return kNoSound;
    // Waiting for the decoder's thread would make the sound late by at least a tick.
    if (!m_sounds.contains(path)) keep(path, decodeMp3(files::fullPath(path)));
    const auto sound = m_sounds.find(path);
    return sound == m_sounds.end() ? kNoSound : m_voices->play(sound->second, loop);
}

void Mixer::stop(SoundId id) {
    if (m_voices) m_voices->stop(id);
}

void Mixer::pause() {
    if (m_voices) m_voices->pause();
}

void Mixer::resume() {
    if (m_voices) m_voices->resume();
}

int Mixer::voiceCount() {
    return m_voices ? m_voices->dropEnded() : 0;
}

void Mixer::shutDown() {
    closeDevice();
    m_decoder.reset();
    m_sounds.clear();
    m_voices.reset();
}

void Mixer::finishLoad(const std::string& path, std::optional<Pcm> pcm) {
    const Load load = std::move(m_loads.extract(path).mapped());
    if (load.wanted && !m_sounds.contains(path)) keep(path, std::move(pcm));
    const bool loaded = m_sounds.contains(path);
    for (const auto& callback : load.callbacks) callback(loaded);
}

// Every sound that the game ships is made at the mixer's rate, so none is ever converted.
void Mixer::keep(const std::string& path, std::optional<Pcm> pcm) {
    if (!pcm || pcm->rate != kSampleRate) {
        refuse(path, pcm);
    } else if (m_voices) {
        m_refused.erase(path);
        m_sounds[path] = std::make_shared<const Pcm>(*std::move(pcm));
    }
}

void Mixer::refuse(const std::string& path, const std::optional<Pcm>& pcm) {
    m_refused.insert(path);
    if (!pcm) {
        log::warning("The sound %s is missing or damaged", path.c_str());
    } else {
        log::warning("The sound %s is at %d Hz, where the mixer plays only %d Hz", path.c_str(),
                     pcm->rate, kSampleRate);
    }
}

Mixer& mixer() {
    static Mixer& instance = *new Mixer;
    // The object outlives `main`, but its threads must end before their libraries are torn down.
    [[maybe_unused]] static const int registered = std::atexit([] { instance.shutDown(); });
    return instance;
}

}  // namespace engine
