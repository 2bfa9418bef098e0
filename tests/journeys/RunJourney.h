#pragma once

#include <gmock/gmock.h>

#include "engine/app/Director.h"
#include "game/GameScene.h"
#include "game/StartSong.h"
#include "song/SongDataManager.h"
#include "tests/journeys/Journey.h"

namespace test {

/// A journey through the end of a run.
class RunJourney : public Journey {
protected:
    static SongDataManager& songs() { return *SongDataManager::shared(); }
    static GameScene& scene() {
        return dynamic_cast<GameScene&>(*engine::director().runningScene());
    }
    static SongData* song(std::size_t position) { return songs().getSongDataList().at(position); }

    void start(SongData* song, SongStart how = SongStart::Plain) {
        engine::director().handleEvent([&] { startSong(song, how); });
    }

    /// Plays that many tiles, lets the next one pass and waits for the offer to settle.
    void missAfter(int tiles) {
        ASSERT_EQ(game().autoplay(tiles), tiles);
        waitFor("GameReliveDialog");
        wait(0.3f);
    }

    /// Plays the loaded song until it has earned that many stars, and gives up there.
    void earn(int stars) {
        const SongData& song = *songs().getSong();
        int tiles = 1;
        while (song.getStarCountByTiles(tiles) < stars) ++tiles;
        ASSERT_EQ(game().autoplay(tiles), tiles);
        waitUntil("the result", [this] { return game().sceneName() != "GameScene"; });
    }
};

}  // namespace test
