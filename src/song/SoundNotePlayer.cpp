/*
 * Preloads a song's note sounds and plays them with a bounded number of voices. A reload mutes the
 * player and starts one load per note; the completions are counted, and the last one lifts the
 * mute and posts the notification.
 */
#include "song/SoundNotePlayer.h"

#include <jni.h>

#include "core/Audio.h"
#include "core/Notifications.h"
#include "engine/app/NotificationCenter.h"
#include "engine/app/Scheduler.h"
#include "engine/app/WorkQueue.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr std::size_t kMaxVoices = 20;

}  // namespace

SoundNotePlayer* SoundNotePlayer::getInstance() {
    static auto* instance = new SoundNotePlayer;
    return instance;
}

void SoundNotePlayer::reload(const std::set<std::uint8_t>& notes) {
    for (const int note : m_notes) {
        if (!notes.contains(note)) Audio::getInstance()->unloadEffect(_getAudioPath(note));
    }
    m_notes = notes;
    m_isNotesPreloaded = false;
    m_loadedCount = 0;
    // The number rises before the loads start. A late completion from an earlier reload carries a
    // lower number and is ignored, so it cannot end the new wait too soon.
    const int generation = ++m_generation;
    for (const int note : m_notes) {
        mixer().preload(_getAudioPath(note), [this, generation](bool ok) {
            if (generation == m_generation) onLoadAudio(ok);
        });
    }
    // Without notes no completion would ever arrive.
    if (m_notes.empty()) finishLoading();
}

void SoundNotePlayer::playOneNote(int note) {
    if (!m_isNotesPreloaded) return;
    // Voices that have ended stay in the list, so the twenty-first note stops the first ID whether
    // or not it still sounds.
    if (m_voices.size() >= kMaxVoices) {
        Audio::getInstance()->stopEffect(m_voices.front());
        m_voices.erase(m_voices.begin());
    }
    m_voices.push_back(Audio::getInstance()->playEffect(_getAudioPath(note)));
}

std::string SoundNotePlayer::_getAudioPath(int note) {
    return format("notes/%d.mp3", note);
}

// A sound that failed to load counts too: it stays silent, and the song can still be played.
void SoundNotePlayer::onLoadAudio(bool) {
    if (++m_loadedCount == m_notes.size()) finishLoading();
}

void SoundNotePlayer::finishLoading() {
    m_isNotesPreloaded = true;
    notifications().post(msg::kPreloadNotes);
}

extern "C" JNIEXPORT void JNICALL
Java_org_velquorandis_tools_SoundNotePlayer_onPreloadCompleted(JNIEnv*, jclass) {
    // The player is unmuted when this work runs; listeners hear of it half a second later.
    post([] {
        SoundNotePlayer* player = SoundNotePlayer::getInstance();
        player->setIsNotesPreloaded(true);
        scheduler().scheduleOnce(player, "announce", 0.5f,
                                 [] { notifications().post(msg::kPreloadNotes); });
    });
}
