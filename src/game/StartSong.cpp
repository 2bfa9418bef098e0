/*
 * Checks that a song can be loaded, then sets what the play scene needs to know and switches to
 * it.
 */
#include "game/StartSong.h"

#include "core/CStrinCfg.h"
#include "core/PlatformFunc.h"
#include "engine/app/Director.h"
#include "game/GameScene.h"
#include "song/SongDataManager.h"

using namespace engine;

bool prepareSong(const SongData* song) {
    if (song && SongDataManager::shared()->loadSong(song->getID())) return true;
    PlatformFunc::showToast(localized("tips_song_unavailable"));
    return false;
}

bool startSong(SongData* song, SongStart how) {
    auto* songs = SongDataManager::shared();
    // Comes before the check, so playback stops even when the song is refused.
    songs->stopPlay();
    if (!prepareSong(song)) return false;
    // Set on every start that gets this far, so an ordinary song clears the mark of an earlier
    // challenge.
    songs->setIsCurrentDailyChallenge(how == SongStart::DailyChallenge);
    if (how == SongStart::AsHomeSong) songs->setHomeSelectSong(song);
    director().replaceScene(GameScene::createScene());
    return true;
}
