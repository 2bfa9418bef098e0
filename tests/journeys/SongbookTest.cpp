#include "core/GameData.h"
#include "tests/journeys/RunJourney.h"

namespace {

/// The catalogue is dealt out over this many tests, which can run side by side.
constexpr int kShards = 6;

class Songbook : public test::RunJourney, public testing::WithParamInterface<int> {
protected:
    void playPerfectly(SongData* song) {
        SCOPED_TRACE(song->getTitle());
        const int twoPasses = 2 * song->getTilesCount();
        start(song);
        // Asking for one more shows that there is none.
        EXPECT_EQ(game().autoplay(twoPasses + 1), twoPasses);
        waitForScene("GameRewardScene");
        EXPECT_EQ(GameData::getInstance()->getStarsNum(), kMaxStars);
        EXPECT_EQ(song->getBestTiles(), twoPasses);
        EXPECT_EQ(song->getBestScore(), 2 * song->getMaxScore());
    }
};

TEST_P(Songbook, EverySongCanBePlayedToFiveStars) {
    beReturningPlayer();
    launch([this] {
        int played = 0;
        for (int place = GetParam(); place < songs().getSongCount(); place += kShards) {
            playPerfectly(song(place));
            ++played;
        }
        EXPECT_GT(played, 0);
        EXPECT_EQ(songs().getTotalStarsNum(), played * kMaxStars);
    });
}

INSTANTIATE_TEST_SUITE_P(Shard, Songbook, testing::Range(0, kShards));

}  // namespace
