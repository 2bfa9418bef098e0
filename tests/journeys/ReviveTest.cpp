/*
 * Loses runs on purpose and checks the offer to revive: its prices, its countdown, its second
 * question and the result that follows a refusal. launchInSong starts the first song, missAfter or
 * missWithScore brings the offer up, and the test then answers it or lets time pass. Diamonds
 * serve as evidence throughout, since a revival lowers the balance and a star raises it at the
 * result. Several tests wait longer than the five seconds of the countdown to show that it is
 * being held.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/CStrinCfg.h"
#include "core/GameData.h"
#include "platform/AdSdk.h"
#include "tests/journeys/RunJourney.h"

using namespace engine;
using testing::IsSupersetOf;

namespace {

constexpr const char* kOffer = "GameReliveDialog";
constexpr const char* kVideo = "relive_btn_video.png";
constexpr const char* kPay = "relive_btn_diamond.png";
constexpr const char* kClose = "common_btn_cancel.png";
constexpr const char* kDial = "relive_img_progress_bg.png";

/// How often the sound falls from an audible sample straight into a silence that lasts: a voice cut
/// off mid-wave, which is heard as a click.
int stepsToSilence(const std::vector<float>& sound) {
    constexpr float kAudible = 0.01f;
    // Sound is interleaved in pairs of left and right, so this is 64 pairs.
    constexpr std::ptrdiff_t kLasting = 2 * 64;
    // A fade passes through samples below this limit before it reaches zero. Thus 0.2, 0.005 and
    // then zeros is no step, while 0.2 followed at once by zeros is one.
    const auto audible = [](float sample) { return std::abs(sample) > kAudible; };
    int steps = 0;
    // Stops while a whole stretch of silence still fits behind the current pair, so that all_of
    // never reads past the end.
    for (auto sample = sound.begin(); sound.end() - sample > kLasting + 2; sample += 2) {
        if (!audible(sample[0]) && !audible(sample[1])) continue;
        steps +=
            std::all_of(sample + 2, sample + 2 + kLasting, [](float next) { return next == 0; });
    }
    return steps;
}

class Revive : public test::RunJourney {
protected:
    // The tiles needed for the next star with none played yet, that is, for the first star.
    static int tilesForAStar() { return song(0)->getNextStarMoreTilesNeed(0); }

    void launchInSong(int diamonds, const std::function<void()>& script) {
        beReturningPlayer(diamonds);
        launch([&] {
            start(song(0));
            script();
        });
    }

    void expectResultAtOnce() {
        // Far shorter than the countdown, so a result seen now comes from the player's answer and
        // not from time running out.
        wait(0.25f);
        EXPECT_EQ(game().sceneName(), "GameRewardScene");
    }

    void missWithScore(int score, int best) {
        start(song(0));
        song(0)->setBestScore(best);
        // The score is set after this tile and missAfter(0) plays no other, so the offer judges
        // exactly `score`. The best score is set again on each call, as an earlier run may have
        // changed it.
        game().autoplay(1);
        scene().setScore(score);
        missAfter(0);
    }
};

TEST_F(Revive, IsOfferedThreeTimesByVideoOrAtRisingPrices) {
    launchInSong(30, [this] {
        waitForVideoOffer();
        missAfter(2);
        // Two tiles have been played, so the offer must name two fewer than the first star takes.
        EXPECT_TRUE(showsText(std::to_string(tilesForAStar() - 2), kOffer));
        EXPECT_EQ(findAll("relive_icon_star.png").size(), 1u);
        EXPECT_TRUE(showsText("x10", kOffer));
        // Of two buttons pressed together only the first may count: 30 - 10 leaves 20 and no video
        // opens. The second offer tries it the other way round.
        tapTogether(kPay, kVideo);
        EXPECT_EQ(diamonds(), 20);
        EXPECT_FALSE(find("video"));
        EXPECT_THAT(takeEvents(), IsSupersetOf({"e_page_revive", "e_click_revive_diamond"}));

        missAfter(tilesForAStar());
        EXPECT_TRUE(showsText("x15", kOffer));
        EXPECT_EQ(findAll("relive_icon_star.png").size(), 2u);
        // Waits for the last second of the count, so that a countdown still running behind the
        // video would end the run.
        waitFor("1");
        tapTogether(kVideo, kPay);
        watchVideo();
        EXPECT_FALSE(find(kOffer));
        EXPECT_EQ(diamonds(), 20);
        EXPECT_THAT(takeEvents(), IsSupersetOf({"e_click_revive_adv", "e_adv_show_success"}));

        missAfter(2);
        const Vec2 button = waitFor("x20")->worldPosition();
        tap(button);
        EXPECT_EQ(diamonds(), 0) << "exactly the price is enough";

        game().autoplay(2);
        // Accepts either outcome, so a wrong fourth offer fails in the check of the scene and not
        // by running out of time.
        waitUntil("the result", [&] { return find(kOffer) || find("Text_Score"); });
        EXPECT_EQ(game().sceneName(), "GameRewardScene");
        // The balance was 0, and the one star of the run pays 5.
        EXPECT_EQ(diamonds(), 5);
    });
}

TEST_F(Revive, TheTilesPromisedForAStarEarnIt) {
    constexpr int kPlayed = 20;
    launchInSong(30, [this] {
        // Searches for the fewest tiles that earn a star. If that were 50, the offer after 20
        // would have to promise 30.
        int reaching = kPlayed;
        while (song(0)->getStarCountByTiles(reaching) < 1) ++reaching;
        const int promised = reaching - kPlayed;
        missAfter(kPlayed);
        EXPECT_TRUE(showsText(std::to_string(promised), kOffer));
        tap(kPay);
        missAfter(promised);
        // The tiles from before the revival still count, and the missed ones do not.
        EXPECT_EQ(scene().getTiles(), reaching);
        tap(kClose);
        expectResultAtOnce();
        EXPECT_EQ(GameData::getInstance()->getStarsNum(), 1);
    });
}

TEST_F(Revive, CountsFiveSecondsDownAndThenAsksNothing) {
    launchInSong(30, [this] {
        // A score of 60 against 65 is near enough for a second question if the player closes the
        // offer. Running out of time must skip it.
        missWithScore(60, 65);
        for (const char* second : {"5", "4", "3", "2", "1"}) {
            EXPECT_TRUE(showsText(second, kDial));
            wait(1);
        }
        EXPECT_EQ(game().sceneName(), "GameRewardScene");
        EXPECT_EQ(diamonds(), 30);
    });
}

TEST_F(Revive, ARunLostToTheCountdownCutsNoSoundOffMidWave) {
    // Has to be set before the launch, which starts the recording.
    options.recordsSound = true;
    launchInSong(30, [this] {
        game().autoplay(3);
        game().background();  // While the notes ring.
        wait(0.5f);
        game().foreground();
        missAfter(5);
        waitForScene("GameRewardScene");
        wait(4);  // The score's sound is stopped when the count ends.
        EXPECT_EQ(stepsToSilence(game().recording()), 0);
    });
}

TEST_F(Revive, OnlyUrgesOnWhenThereIsNoStarLeftToCountTo) {
    launchInSong(30, [this] {
        game().autoplay(1);
        // Twice the tiles of the song lie beyond its last star, so there is nothing left to count
        // down to.
        scene().setTiles(2 * song(0)->getTilesCount());
        missAfter(0);
        EXPECT_TRUE(showsText(localized("game_revive_now"), kOffer));
        EXPECT_FALSE(find("relive_icon_star.png"));
    });
}

TEST_F(Revive, AsksASecondTimeOnlyNearTheBestScore) {
    struct Case {
        int score;
        int best;
        /// Empty where the run ends at once.
        std::string question;
        std::string number;
    };
    // Both limits are tried from either side: 49 is too low a score even with no best to beat, and
    // 50 is enough. A gap of 66 - 50 = 16 is too wide, while 65 - 50 = 15 still asks and shows the
    // 15. A score level with the best shows the score itself.
    const Case cases[] = {{49, 0, "", ""},
                          {50, 66, "", ""},
                          {50, 65, "dialog_revive_close_record_3", "15"},
                          {70, 70, "dialog_revive_higher_record_3", "70"}};
    launchInSong(30, [&] {
        for (const auto& [score, best, question, number] : cases) {
            SCOPED_TRACE(testing::Message() << score << " of " << best);
            missWithScore(score, best);
            tap(kClose);
            if (!question.empty()) {
                // Longer than the countdown of the first offer; the second question has no dial
                // and must wait.
                wait(6);
                EXPECT_TRUE(showsText(localized(question), kOffer));
                EXPECT_TRUE(showsText(number, kOffer));
                EXPECT_FALSE(find(kDial));
                tap(kClose);
            }
            expectResultAtOnce();
        }
        missWithScore(50, 65);
        tap(kClose);
        tap(kPay);
        EXPECT_EQ(game().autoplay(1), 1);
        // The runs before earned no star and were not revived for diamonds, so only this price of
        // 10 is missing from 30.
        EXPECT_EQ(diamonds(), 20);
    });
}

TEST_F(Revive, AVideoClosedEarlyEndsTheRunOnceAndWithoutAnotherAd) {
    options.properties["ads.fullscreen"] = "on";
    launchInSong(30, [this] {
        waitForVideoOffer();
        // One tile past the first star, so that the result has exactly one star to pay.
        missAfter(tilesForAStar() + 1);
        tap(kVideo);
        closeVideoEarly();
        EXPECT_EQ(game().sceneName(), "GameRewardScene");
        // A countdown left running would end the run a second time within these six seconds.
        wait(6);
        EXPECT_EQ(GameData::getInstance()->getGameOverTimes(), 1);
        // One star paid once: 30 + 5.
        EXPECT_EQ(diamonds(), 35);
    });
}

TEST_F(Revive, WaitsForThePlayerWhenThereIsNoVideo) {
    options.properties["ads.rewarded"] = "off";
    launchInSong(30, [this] {
        missAfter(1);
        tap(kVideo);
        waitFor(localized("tips_no_video"));
        // The count must stand still after the failed request, so eight seconds later the dial
        // still shows 5.
        wait(8);
        EXPECT_TRUE(showsText("5", kDial));
        tap(kClose);
        expectResultAtOnce();
        EXPECT_EQ(diamonds(), 30);
    });
}

TEST_F(Revive, WaitsBehindTheShopWhenDiamondsAreShort) {
    // One diamond short of the first price, so the tap on kPay leads to the shop.
    launchInSong(9, [this] {
        missAfter(1);
        tap(kPay);
        wait(8);
        EXPECT_EQ(diamonds(), 9);
        tap(find("MySprite", waitFor("x 150")->parent()));
        wait(0.5f);
        tap("store_buy");
        wait(1);
        // The shop and the offer share this picture for their close button. The tap must shut the
        // shop on top and leave the offer below it open.
        tap(kClose);
        EXPECT_FALSE(find("PurchaseDialog"));
        tap(kPay);
        // 9 + 150 - 10.
        EXPECT_EQ(diamonds(), 149);
        EXPECT_EQ(game().autoplay(1), 1);
    });
}

TEST_F(Revive, WaitsBehindTheAdThatGreetsAReturningPlayer) {
    options.properties["ads.open"] = "on";
    launchInSong(30, [this] {
        // The ad has to be loaded before the game goes to the background, or none could greet the
        // player on the way back.
        waitUntil("an ad", [] { return AdSdk::getInstance()->isOpenAdLoaded(); });
        missAfter(1);
        game().background();
        wait(10);
        game().foreground();
        wait(2);
        // More than twelve seconds have passed since the miss, and none of them may be taken from
        // the count.
        EXPECT_TRUE(showsText("5", kDial));
    });
}

}  // namespace
