#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Object.h"

/// Keeps the current song's note sounds loaded and plays them, at most twenty at a time.
class SoundNotePlayer : public engine::Object {
public:
    static SoundNotePlayer* getInstance();

    /// Switches to another song's notes. The player is silent until they have loaded, and then
    /// posts "msg_preload_notes".
    void reload(const std::set<std::uint8_t>& notes);
    void playOneNote(int note);

    bool getIsNotesPreloaded() const { return m_isNotesPreloaded; }
    void setIsNotesPreloaded(bool preloaded) { m_isNotesPreloaded = preloaded; }
    std::string getSoundNotePlayerJavaClassName() const { return m_javaClassName; }
    void setSoundNotePlayerJavaClassName(std::string name) { m_javaClassName = std::move(name); }

private:
    static std::string _getAudioPath(int note);
    void onLoadAudio(bool ok);
    void finishLoading();

    bool m_isNotesPreloaded = true;
    std::string m_javaClassName = "org/velquorandis/tools/SoundNotePlayer";
    /// Counts the reloads, so that the completions of an earlier one can be told apart.
    int m_generation = 0;
    std::size_t m_loadedCount = 0;
    std::set<std::uint8_t> m_notes;
    /// Oldest first.
    std::vector<int> m_voices;
};
