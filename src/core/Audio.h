#pragma once

#include <string>

#include "engine/audio/Mixer.h"

/// Sound effects, behind the switch on the settings screen.
class Audio {
public:
    static Audio* getInstance();

    bool getMusicCanPlay() const { return m_musicCanPlay; }
    bool getEffectCanPlay() const { return m_effectCanPlay; }
    /// Stores the switch; sounds that are playing go on.
    void setEffectCanPlay(bool canPlay);

    /// 0 while effects are switched off.
    engine::SoundId playEffect(const std::string& path, bool loop = false);
    void stopEffect(engine::SoundId id);
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

private:
    Audio();

    bool m_musicCanPlay;
    bool m_effectCanPlay;
};
