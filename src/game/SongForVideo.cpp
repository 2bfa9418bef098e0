/*
 * Unlocks a song in return for a watched video.
 */
#include "game/SongForVideo.h"

#include "game/StartSong.h"
#include "platform/RewardedVideo.h"
#include "platform/SdkTools.h"
#include "song/SongDataManager.h"

void offerSongForVideo(const SongData* song, std::function<void()> unlocked) {
    // Loading comes first, so that nobody watches a video for a song that cannot be played.
    if (!prepareSong(song)) return;
    showRewardedVideo([song, unlocked = std::move(unlocked)] {
        SdkTools::getInstance()->logFBNullParamEvent("e_click_play_adv");
        SongDataManager::shared()->playEffect(kUnlockSongSound);
        // Saved before the callback, which thus finds the song open.
        SongDataManager::shared()->saveIsLocked(song->getID(), false);
        unlocked();
    });
}
