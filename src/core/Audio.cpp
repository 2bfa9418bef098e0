/*
 * Plays sound effects through the mixer, subject to a switch that is kept in the settings.
 */
#include "core/Audio.h"

#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kMusicKey = "music_enable";
constexpr const char* kEffectsKey = "voice_enable";

}  // namespace

Audio::Audio()
    : m_musicCanPlay(settings().getBool(kMusicKey, true)),
      m_effectCanPlay(settings().getBool(kEffectsKey, true)) {}

Audio* Audio::getInstance() {
    static auto* instance = new Audio;
    return instance;
}

void Audio::setEffectCanPlay(bool canPlay) {
    // Affects later calls of playEffect; sounds already playing go on.
    m_effectCanPlay = canPlay;
    settings().setBool(kEffectsKey, canPlay);
}

SoundId Audio::playEffect(const std::string& path, bool loop) {
    // With effects off nothing is played and the id is 0.
    return m_effectCanPlay ? mixer().play(path, loop) : 0;
}

void Audio::stopEffect(SoundId id) {
    mixer().stop(id);
}

void Audio::preloadEffect(const std::string& path) {
    mixer().preload(path);
}

void Audio::unloadEffect(const std::string& path) {
    mixer().unload(path);
}
