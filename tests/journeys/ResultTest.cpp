/*
 * Runs the result screen through whole game sessions: what it pays, its prize cards and lottery,
 * its recommended songs, and the ways on from it. A test either earns a result by playing, through
 * start and earn, or has openResult set the song and stars and show the scene directly, which
 * leaves the balance untouched. Input counts only once waitForButtons has seen the touch flag in
 * UITools come back. A second launch in the same test looks at what the first one saved.
 */
#include <cstdlib>
#include <set>
#include <tuple>

#include "core/CStrinCfg.h"
#include "core/GameData.h"
#include "core/UITools.h"
#include "game/GameRewardScene.h"
#include "home/SongListItem.h"
#include "tests/journeys/RunJourney.h"
#include "tests/support/Warnings.h"

using namespace engine;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

constexpr int kStartDiamonds = 30;
constexpr const char* kCardPlace = "Node_RewardItem";
constexpr const char* kSpin = "lottery_btn_yellow.png";

class Result : public test::RunJourney {
protected:
    // Sets the save up before the game starts and holds the script until a video can be watched.
    // Tests that check the save afterwards use plain launch for the second session, since this
    // would set the player up again.
    void launchWithVideo(const std::function<void()>& script) {
        beReturningPlayer(kStartDiamonds);
        launch([&] {
            waitForVideoOffer();
            script();
        });
    }

    /// Opens the result of a run that was not played, and has therefore paid nothing.
    void openResult(SongData* song, int stars) {
        // The song and the stars go into GameData before the scene is created, so the new scene
        // finds them there. No tile is played, which is why tests that depend on the number of
        // runs set it themselves.
        director().handleEvent([&] {
            GameData::getInstance()->setRecord(song);
            GameData::getInstance()->setStarsNum(stars);
            director().replaceScene(GameRewardScene::createScene());
        });
    }

    // The touch flag belongs to the UITools singleton, not to the scene, so it tells when the
    // entrance is over whichever result is showing.
    void waitForButtons() {
        waitUntil(
            "the buttons", [] { return UITools::getInstance()->getBtnTouchEnable(); }, 10);
    }

    /// Opens a result whose card is drawn by a number just above `chance`.
    void openResultWithCard(int stars, double chance) {
        openResult(song(0), stars);
        // Tries seeds until the first number drawn lies less than 0.005 above `chance`: for 0.33
        // it has to fall between 0.33 and 0.335. The scale takes rand() as a 31-bit number and
        // maps it to the range from 0 up to 1.
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            const double above = std::rand() * 0x1p-31 - chance;
            // The trial used up the first number, so the same seed is set again and the game draws
            // that number next. This works only while the card's draw is the first one after
            // openResult returns.
            std::srand(seed);
            if (above > 0 && above < 0.005) return waitForButtons();
        }
    }

    // The lottery costs a video, so one has to be on offer before the tap. The last wait lets the
    // dialog settle before it is touched.
    void openLottery() {
        waitForVideoOffer();
        tap("over_img_lottery_bg.png");
        watchVideo();
        wait(0.3f);
    }

    /// What the lottery's highlighted block promises.
    int litPrize() {
        // Finds the prize by position: the label whose centre lies inside the lit block is the one
        // that counts. Call it while LotteryDialog is still open, as both the block and the labels
        // go with it.
        const Node* block = waitFor("lottery_img_block_yellow.png");
        for (const Node* label : findAll("Label", find("LotteryDialog"))) {
            if (block->containsWorldPoint(label->worldPosition())) {
                // The number starts at the second character of the label.
                return std::stoi(label->shownText().substr(1));
            }
        }
        // No label lies on the lit block, and the prize is then taken to be 35.
        return 35;
    }

    static SongData* beforeSongForSale() {
        // Starts at 1 so that there is a song before the one found. If no song were for sale, at()
        // would throw and end the search.
        std::size_t next = 1;
        while (!song(next)->isForSale()) ++next;
        return song(next - 1);
    }

    // Looks the row up on each call, because a row belongs to the result on screen and must not be
    // kept across a change of scene. An empty list or a node of another type throws.
    SongListItem& firstRow() { return dynamic_cast<SongListItem&>(*findAll("SongListItem").at(0)); }

    // The scene and the song alone could be right while the song is stuck, so one tile is played
    // as well.
    void expectPlaying(const SongData* song) {
        EXPECT_EQ(game().sceneName(), "GameScene");
        EXPECT_EQ(songs().getSong(), song);
        EXPECT_EQ(game().autoplay(1), 1);
    }
};

TEST_F(Result, ShowsWhatTheRunEarnedAndLeadsOnBackAndHome) {
    launch([this] {
        const int before = diamonds();
        SongData* first = songs().getSong();
        earn(2);
        EXPECT_EQ(waitFor("Text_SongTitle")->shownText(), first->getTitle());
        // Pressed on purpose before waitForButtons: the entrance must swallow the tap and leave
        // the scene in place.
        tap("Btn_Next");
        EXPECT_EQ(game().sceneName(), "GameRewardScene") << "pressed during the entrance";
        waitForButtons();
        EXPECT_EQ(waitFor("Text_Score")->shownText(), std::to_string(first->getBestScore()));
        EXPECT_TRUE(find("Img_NewBest"));
        EXPECT_EQ(findAll("AnimStars").size(), 2u);
        // Two stars at 5 diamonds each.
        EXPECT_EQ(waitFor("Text_Diamond")->shownText(), "+10");
        EXPECT_FALSE(find("Btn_Home") || find("Btn_Replay")) << "on the very first result";
        tap("Btn_Share");
        tap("Btn_Next");
        EXPECT_THAT(takeEvents(),
                    IsSupersetOf({"e_page_settlement", "e_click_share", "e_click_next"}));

        // getIndex counts from 1 while song() counts from 0, so the index of one song is the
        // position of the next.
        SongData* second = song(first->getIndex());
        EXPECT_EQ(songs().getHomeSelectSong(), second);
        // earn(0) still plays one tile, the least it can, and then gives up with no star and no
        // pay.
        earn(0);
        waitForButtons();
        EXPECT_EQ(waitFor("Text_Diamond")->shownText(), "+0");
        tap("Btn_Replay");
        EXPECT_EQ(songs().getSong(), second);

        earn(0);
        waitForButtons();
        // This run repeats the single tile of the run before, so there is no new best. It is also
        // the third run, but without the two stars that a request for a rating needs.
        EXPECT_FALSE(find("Img_NewBest") || find("rate"));
        tap("Btn_Home");
        EXPECT_EQ(game().sceneName(), "MainScene");
        // Three runs were played and only the first, with its two stars, paid.
        EXPECT_EQ(diamonds(), before + 10);
    });
}

TEST_F(Result, EachDiamondCardPaysOnceForAWholeVideo) {
    // Draws fall just above the given number, so close pairs such as 0.32 and 0.33 pin down where
    // one card gives way to the next. The ranges differ between three and four stars.
    const std::tuple<int, double, const char*> cases[] = {
        {3, 0.32, "GameRewardDiamondB"}, {3, 0.33, "GameRewardDiamondC"},
        {3, 0.66, "GameRewardGift"},     {4, 0.50, "GameRewardDiamondA"},
        {4, 0.66, "GameRewardDiamondB"}, {4, 0.83, "GameRewardGift"}};
    launchWithVideo([&] {
        for (const auto& [stars, chance, kind] : cases) {
            SCOPED_TRACE(kind);
            const int before = diamonds();
            openResultWithCard(stars, chance);
            const Node* card = waitFor(kind);
            tap(card);
            // Leaving the video early must pay nothing and must leave the card in place for
            // another try.
            closeVideoEarly();
            EXPECT_EQ(diamonds(), before);

            // The abandoned video used up the offer, so the next tap has to wait for a new one.
            waitForVideoOffer();
            tap(card);
            // The second tap comes before the video is watched and must not lead to a second
            // payment.
            tap(card);
            watchVideo();
            // The screen adds the card's 15 to the pay for the stars: 15 + 15 for three stars and
            // 30 + 15 for four. The balance rises by 15 alone, as openResult paid nothing for the
            // stars.
            EXPECT_EQ(waitFor("Text_Diamond")->shownText(), stars == 3 ? "+30" : "+45");
            EXPECT_FALSE(find("MySprite", waitFor(kCardPlace)));
            // With a video on offer again, a tap that opens none shows that the card is spent, not
            // that an ad was lacking.
            waitForVideoOffer();
            tap(card);
            EXPECT_FALSE(find("video"));
            EXPECT_EQ(diamonds(), before + 15);
        }
    });
    // Six cards at 15 each on top of 30 make 120, read back after a restart.
    launch([this] { EXPECT_EQ(diamonds(), kStartDiamonds + 6 * 15); });
}

TEST_F(Result, TheLotteryPaysTheBlockThatItStopsOnOnce) {
    launchWithVideo([this] {
        // At four stars the draw of 0.50 gives GameRewardDiamondA, so 0.49 stays just below that
        // and brings the lottery card.
        openResultWithCard(4, 0.49);
        openLottery();
        // Closing before a spin forfeits the lottery, although the video has been watched.
        tap("lottery_btn_close.png");
        EXPECT_FALSE(find("LotteryDialog"));
        EXPECT_EQ(diamonds(), kStartDiamonds);

        // Until both a gift box and a plain prize have come up.
        std::set<bool> wasBox;
        // The set holds at most true and false, so a size of two means that both kinds of prize
        // have been seen.
        while (wasBox.size() < 2) {
            const int before = diamonds();
            openLottery();
            // The first tap sets the lottery going and the second one, a second later, stops it.
            tap(kSpin);
            wait(1);
            tap(kSpin);
            waitUntil("the prize can no longer be closed away",
                      [this] { return !find("lottery_btn_close.png"); });
            waitFor("CollectRewardDialog");
            // Read between the reward dialog's arrival and the closing of the lottery, the only
            // time when the lit block is settled and still there.
            const int prize = litPrize();
            wasBox.insert(find("lottery_img_box_3.png") != nullptr);
            waitUntilGone("LotteryDialog");
            wait(3);
            // ASSERT leaves the script at the first wrong sum, where EXPECT would go on spinning.
            ASSERT_EQ(diamonds(), before + prize);
            EXPECT_FALSE(find("over_img_lottery_bg.png"));
            openResultWithCard(4, 0);
        }
    });
}

TEST_F(Result, TheResultAndTheLotteryStayClearOfANotch) {
    constexpr float kNotch = 80;
    options.properties["notch"] = "80";
    launchWithVideo([this] {
        openResultWithCard(4, 0.49);
        // Heights grow upwards, so whatever stays clear of the notch has its top at or below the
        // window height less 80.
        const float top = windowSize().height - kNotch;
        for (const char* name : {"Text_SongTitle", "Btn_Share"}) {
            EXPECT_LE(waitFor(name)->worldBox().top(), top) << name;
        }
        // The lists must end below the row of buttons, so their tops are compared with the lower
        // edge of Btn_Next.
        const Rect buttons = waitFor("Btn_Next")->worldBox();
        for (const char* list : {"Panel_TableView", "over_img_list_bg.png"}) {
            EXPECT_LE(find(list)->worldBox().top(), buttons.y) << list;
        }
        openLottery();
        EXPECT_LE(waitFor("lottery_btn_close.png")->worldBox().top(), top);
    });
}

TEST_F(Result, ALockedSongOpensForGoodAfterAWholeVideo) {
    launchWithVideo([this] {
        // The song for sale itself, since the index of the song before it is its position.
        SongData* next = song(beforeSongForSale()->getIndex());
        openResult(beforeSongForSale(), 0);
        waitForButtons();
        tap("Btn_NextAd");
        closeVideoEarly();
        EXPECT_FALSE(next->isAvailableForPlay());
        waitForVideoOffer();
        tap("Btn_NextAd");
        watchVideo();
        expectPlaying(next);

        openResult(next, 0);
        waitForButtons();
        // Taken before the tap, because starting the song replaces the scene and the row with it.
        SongData* recommended = firstRow().getSongRecord();
        EXPECT_FALSE(recommended->isAvailableForPlay());
        // Throws away the events of the first video, so that the check below can only be met by
        // this one.
        takeEvents();
        tap(find("Btn_AD", &firstRow()));
        watchVideo();
        expectPlaying(recommended);
        EXPECT_THAT(takeEvents(), IsSupersetOf({"e_click_play_adv", "e_adv_show_success"}));
    });
    launch([this] {
        const auto isBought = [](const SongData* song) {
            return song->isForSale() && song->isAvailableForPlay();
        };
        // A song stays for sale after it has been opened, so the two that were opened by video are
        // those that are both for sale and playable.
        EXPECT_EQ(std::ranges::count_if(songs().getSongDataList(), isBought), 2);
        EXPECT_EQ(diamonds(), kStartDiamonds);
    });
}

TEST_F(Result, RecommendsTenSongsWithTheLockedOnesFirst) {
    launchWithVideo([this] {
        SongData* locked = song(beforeSongForSale()->getIndex());
        // Leaves exactly one song locked, wherever it stands in the list, so that the first row
        // has a single right answer.
        for (SongData* other : songs().getSongDataList()) other->setIsLockedInDB(other == locked);
        openResult(song(0), 0);
        waitForButtons();
        EXPECT_EQ(firstRow().getSongRecord(), locked);
        // Ten rows of 172 make 1720; the height of the content stands for the number of rows.
        EXPECT_EQ(dynamic_cast<TableView&>(*waitFor("TableView")).contentSize().height, 10 * 172);
        // After the locked song come the open ones, starting with song(0), even though it is the
        // song of the run just shown.
        tap(find("Btn_Start", findAll("SongListItem").at(1)));
        expectPlaying(song(0));
        EXPECT_EQ(songs().getHomeSelectSong(), song(0));
    });
}

TEST_F(Result, TheFirstResultHasAWayOutWhenTheNextSongNeedsAVideo) {
    options.properties["ads.rewarded"] = "off";
    // Launched without beReturningPlayer, so this is the very first result, which otherwise hides
    // Btn_Home.
    launch([this] {
        const int before = diamonds();
        openResult(beforeSongForSale(), 1);
        waitForButtons();
        for (const Node* offer : {find("Btn_NextAd"), find("MySprite", find(kCardPlace))}) {
            tap(offer);
            waitFor(localized("tips_no_video"));
            // The tip has to go before the next offer is tapped, or the old one would pass for a
            // new one.
            waitUntilGone(localized("tips_no_video"));
        }
        tap("Btn_Home");
        EXPECT_EQ(game().sceneName(), "MainScene");
        EXPECT_EQ(diamonds(), before);
    });
}

TEST_F(Result, ReplayPlaysTheSongOfTheRunAfterAPreviewAndADrag) {
    launchWithVideo([this] {
        start(song(1));
        earn(0);
        waitForButtons();
        // Listening to another row and dragging the list must both leave the song of the run
        // alone, since Btn_Replay has to start song(1).
        tap(find("Btn_Listen", &firstRow()));
        wait(1);
        tap("common_btn_cancel.png");
        const Rect list = waitFor("Panel_TableView")->worldBox();
        drag(list.center(), list.center() + Vec2{0, 600});
        tap("Btn_Replay");
        expectPlaying(song(1));
    });
}

TEST_F(Result, AsksForARatingAfterTwoStarsFromTheThirdRunOnAndOnceADay) {
    // The order matters. The third case uses up the day's request, so the fourth, which has stars
    // and runs enough, must stay quiet.
    const std::tuple<int, int, bool> cases[] = {
        {1, 3, false}, {2, 2, false}, {2, 3, true}, {5, 4, false}};
    launch([&] {
        for (const auto& [stars, runs, asks] : cases) {
            // openResult plays nothing, so the number of runs is set by hand before the scene is
            // created.
            GameData::getInstance()->setGameOverTimes(runs);
            openResult(song(0), stars);
            waitForButtons();
            EXPECT_EQ(find("rate") != nullptr, asks) << stars << " stars in run " << runs;
        }
    });
}

TEST_F(Result, TheStarsOfASongPlayedForAVideoOutliveARestart) {
    launchWithVideo([this] {
        // Finds the first song that opens by stars; starting at 1 keeps locked - 1 a valid
        // position.
        std::size_t locked = 1;
        while (song(locked)->getUnlockType() != SongUnlockType::Stars) ++locked;
        openResult(song(locked - 1), 0);
        waitForButtons();
        tap("Btn_NextAd");
        watchVideo();
        earn(1);
        EXPECT_EQ(songs().getTotalStarsNum(), 1);
    });
    launch([] { EXPECT_EQ(songs().getTotalStarsNum(), 1); });
}

TEST_F(Result, APictureStillInUseWaitsForRemovalOnce) {
    beReturningPlayer();
    launch([this] {
        start(song(0));
        // Going in and out of the same song gives the game repeated occasions to remove pictures
        // that are still in use.
        for (int run = 0; run < 4; ++run) {
            earn(0);
            waitForButtons();
            tap("Btn_Replay");
            wait(1.5f);
        }
        // Each removal pass reports each name that it tries, and then the textures.
        std::set<std::string> tried;
        int kept = 0;
        for (const std::string& line : test::loggedLines("Ossimvale ")) {
            // The texture report closes a pass, so the names start afresh; the same name may come
            // up again in a later pass.
            if (line.find("TextureInfo2") != std::string::npos) {
                tried.clear();
                continue;
            }
            const std::size_t name = line.find("unloadImage:");
            if (name == std::string::npos) continue;
            // The key runs from the marker to the next space, or to the end of the line. insert
            // reports false for a name already tried in this pass.
            EXPECT_TRUE(tried.insert(line.substr(name, line.find(' ', name) - name)).second)
                << line;
            kept += line.find(" failed, ") != std::string::npos;
        }
        // Without a single failed removal the loop above would have proved nothing.
        EXPECT_GT(kept, 0) << "no picture was kept back";
    });
}

TEST_F(Result, TheButtonsComeBackWhateverInterruptsTheEntrance) {
    launchWithVideo([this] {
        // Three runs and two stars bring up the request for a rating, which is then interrupted by
        // ten seconds in the background.
        GameData::getInstance()->setGameOverTimes(3);
        openResult(song(0), 2);
        waitFor("rate");
        game().background();
        wait(10);
        game().foreground();
        wait(2);
        tap("common_btn_cancel.png");
        tap("Btn_Next");
        expectPlaying(song(1));

        openResult(song(0), 5);
        wait(1);
        // Leaves the result one second into its entrance. The touch flag outlives the scene, so it
        // must not stay switched off.
        start(song(0));
        EXPECT_TRUE(UITools::getInstance()->getBtnTouchEnable());
    });
}

TEST_F(Result, AChallengeIsLostOrWonAndCanBePlayedAgain) {
    launchWithVideo([this] {
        start(song(2), SongStart::DailyChallenge);
        for (const auto& [stars, verdict, earned] : {std::tuple{0, "over_icon_chal_fail.png", "+0"},
                                                     {2, "over_icon_chal_fail.png", "+10"},
                                                     {3, "over_icon_chal_win.png", "+15"}}) {
            // The first round is started above; the later ones go through the replay button and
            // must stay a challenge on the same song.
            if (stars > 0) tap("over_btn_replay.png");
            EXPECT_EQ(songs().getSong(), song(2));
            earn(stars);
            waitFor("over_btn_home.png");
            EXPECT_TRUE(find(verdict));
            EXPECT_TRUE(find(std::to_string(GameData::getInstance()->getScore())));
            EXPECT_EQ(std::ssize(findAll("AnimStars")), stars);
            EXPECT_TRUE(showsText(earned, "over_img_diamond_bg.png"));
        }
        // The amounts shown come to 0 + 10 + 15 = 25, and a further 10 is paid beyond them, so 30
        // becomes 65.
        const int forTheRuns = 10 + 15 + 10;
        EXPECT_EQ(diamonds(), kStartDiamonds + forTheRuns);

        // The screen is gone by the time that the video ends.
        const Node* card = findAll("MySprite").front();
        // The tap below finds its targets by name, so the card's parent is given one of its own.
        card->parent()->setName("card");
        tapTogether("card", "over_btn_home.png");
        watchVideo();
        EXPECT_EQ(game().sceneName(), "MainScene");
        // The reward still arrives after the scene has changed: 65 + 15 = 80.
        EXPECT_EQ(diamonds(), kStartDiamonds + forTheRuns + 15);
        EXPECT_THAT(takeEvents(), Contains("e_click_settlement_home"));
    });
}

}  // namespace
