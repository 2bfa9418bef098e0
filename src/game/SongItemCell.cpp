/*
 * Fills a table cell with a song's row and handles a tap on it. An available song starts at once;
 * a locked one goes through offerSongForVideo and starts when the video has been watched.
 */
#include "game/SongItemCell.h"

#include "engine/app/Director.h"
#include "game/SongForVideo.h"
#include "game/StartSong.h"
#include "home/SongListItem.h"
#include "platform/RewardedVideo.h"
#include "song/SongDataManager.h"

using namespace engine;

void SongItemCell::initSongItemCell(SongData* song) {
    // The old row goes first, so a song for which no row can be made leaves the cell empty.
    removeAllChildren();
    auto* row = SongListItem::createWithVideo(SongListItem::kSize, song, "Game Reward Scene");
    if (!row) return;
    row->setStartCallback(onSongStartCallback);
    addChild(row);
}

void SongItemCell::onSongStartCallback(SongListItem* sender) {
    SongData* song = sender->getSongRecord();
    if (song->isAvailableForPlay()) {
        if (startSong(song, SongStart::AsHomeSong)) {
            SongDataManager::shared()->playEffect(kStartSongSound);
        }
        return;
    }
    // The scene, since a row that scrolls out of view stops running.
    const Ref screen(director().runningScene());
    offerSongForVideo(song, [screen, song] { onRewardAdViewed(song, *screen); });
}

void SongItemCell::onRewardAdViewed(SongData* song, const Node& screen) {
    logVideoReward(VideoReward::Song);
    // If the player has left the screen meanwhile, the song stays unlocked but does not pull them
    // into a game.
    if (screen.isRunning()) startSong(song, SongStart::AsHomeSong);
}
