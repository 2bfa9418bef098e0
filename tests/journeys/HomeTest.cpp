/*
 * Plays through the home scene as a user would: tabs, top bar, star levels, sign-in, event button
 * and the back key. Most scripts start from beReturningPlayer's save, act through taps and keys,
 * and judge the result by visible nodes, logged events and the stored balance. Where a test
 * launches twice, the second run sees just what the first one saved. Several tests share earnStars
 * and earnAStarAndComeHome, which work together: the former leaves the second song without a
 * record so that the latter can still earn a star on it.
 */
#include "core/CStrinCfg.h"
#include "core/GameData.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/storage/Settings.h"
#include "event/EventBoxes.h"
#include "game/LotteryDialog.h"
#include "home/DeveloperInfoDialog.h"
#include "home/LanguageSetDialog.h"
#include "home/MainScene.h"
#include "home/PurchaseDialog.h"
#include "home/RateUsDialog.h"
#include "home/SongListItem.h"
#include "home/UnlockSongsDialog.h"
#include "platform/SdkTools.h"
#include "song/SongDataManager.h"
#include "tests/journeys/Journey.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace test {
namespace {

SongDataManager& songs() {
    return *SongDataManager::shared();
}

/// Stores records on the first songs but the second, so that they hold that many stars.
void earnStars(int stars) {
    // Hands out up to kMaxStars per song until none are left; zero stars store nothing.
    for (int place = 0; stars > 0; ++place) {
        if (place == 1) continue;
        const SongData* song = songs().getSongDataList()[place];
        const int earned = std::min(stars, kMaxStars);
        // Truncating and adding one gives the lowest whole count above the threshold: a product of
        // 50.4 gives 51, and so does exactly 50.
        const auto tiles = static_cast<int>(song->getTilesCount() * tilesStarFactor[earned]) + 1;
        songs().saveBestRecord(song->getID(), tiles, tiles, true);
        stars -= earned;
    }
}

class Home : public Journey {
protected:
    static bool isBannerUp() { return SdkTools::getInstance()->isBannerAdVisible(); }

    /// Plays half of the second song, which earns its first star, and takes the way home.
    void earnAStarAndComeHome() {
        // Matches come in the order of the visible nodes, so index 1 is the second song's button,
        // the song that earnStars skips.
        tap(findAll("Btn_Start")[1]);
        waitForScene("GameScene");
        game().autoplay(songs().getSong()->getTilesCount() / 2);
        waitForScene("GameRewardScene");
        wait(8);
        tap("Btn_Home");
        waitForScene("MainScene");
    }

    /// Asks to quit over the star collection, and sees `next` come only once that is declined.
    void comeHomeAndQuitBefore(const char* next) {
        earnAStarAndComeHome();
        ASSERT_TRUE(find("CollectStarsDialog"));
        pressBack();
        waitUntilGone("CollectStarsDialog");
        // Gives the next dialog three seconds to turn up wrongly after the collection has ended,
        // while the quit dialog is still open.
        wait(3);
        EXPECT_FALSE(find(next)) << "the player who asked to quit is answered first";
        EXPECT_TRUE(find("quit"));
        tap(localized("dialog_quit_no"));
        waitUntilGone("quit");
        waitFor(next);
    }
};

TEST_F(Home, ATabIsChosenByATouchThatStaysOnIt) {
    beReturningPlayer();
    launch([this] {
        const Node* list = find("SongListLayer");
        // Also empties the log of calls, so that the check after the drags sees nothing from the
        // start of the run.
        EXPECT_THAT(takeEvents(), Contains("e_page_home"));

        // One drag ends on another tab and one leaves the bar upwards, so neither may choose a
        // tab. The tap at x = 180 still hits the open first tab, which logs nothing either; 181
        // below is already the second.
        drag({270, 60}, {450, 60});
        drag({270, 60}, {270, 300});
        tap(Vec2{180, 60});
        EXPECT_THAT(takeEvents(), IsEmpty());
        EXPECT_FLOAT_EQ(find("home_tab_icon_1.png")->scaleX(), 1);

        // Home comes last because it is open at the start, and a tap on the open tab logs no
        // event.
        const std::vector<std::tuple<float, const char*, const char*>> tabs{
            {181, "ThemeLayer", "e_page_shop"},
            {450, "ChallengeLayer", "e_page_challenge"},
            {720, "SettingLayer", "e_page_setting"},
            {0, "SongListLayer", "e_page_home"}};
        for (const auto& [x, layer, event] : tabs) {
            tap(Vec2{x, 60});
            EXPECT_THAT(takeEvents(), ElementsAre(event));
            for (const auto& tab : tabs) {
                const char* name = std::get<1>(tab);
                // Comparing the pointers is enough, since both names come from the same table.
                EXPECT_EQ(find(name) != nullptr, name == layer) << name << " on " << layer;
            }
        }
        // The same node is back, so the list was hidden while other tabs were open and not built
        // anew.
        EXPECT_EQ(find("SongListLayer"), list);
    });
}

TEST_F(Home, OnAWideWindowEachIconOpensItsOwnTab) {
    // Must be set before launch, which starts the driver with these options.
    options.size = {1000, 1000};
    beReturningPlayer();
    launch([this] {
        constexpr const char* kLayers[] = {"SongListLayer", "ThemeLayer", "ChallengeLayer",
                                           "SettingLayer"};
        // Starts away from the open tab 0 and returns to it last, so every tap has to change the
        // layer.
        for (const int tab : {3, 1, 2, 0}) {
            tap(find(format("home_tab_icon_%d.png", tab)));
            EXPECT_TRUE(find(kLayers[tab])) << kLayers[tab];
        }
    });
}

TEST_F(Home, TheTopBarPaysForAVideoThatWasWatchedToItsEnd) {
    beReturningPlayer(30);
    launch([this] {
        const std::string offer = "home_top_btn_orange.png";
        // No video has been waited for yet, so the tap is answered with a message.
        tap(offer);
        waitFor(localized("tips_no_video"));

        waitForVideoOffer();
        tap(offer);
        closeVideoEarly();
        EXPECT_EQ(diamonds(), 30);

        waitForVideoOffer();
        tap(offer);
        watchVideo();
        EXPECT_TRUE(showsText("45", "HomeTop"));
        // The log has not been emptied since the start, so one entry also proves that the video
        // closed early did not count as a success.
        EXPECT_THAT(takeEvents(), Contains("e_adv_show_success").Times(1));
        // Beside the offer's own, the gain floats up to the counter and goes.
        EXPECT_EQ(findAll("+15").size(), 2u);
        wait(2.1f);
        EXPECT_EQ(findAll("+15").size(), 1u);
    });
    // A new run reads the balance from the save, so this proves that the 15 were stored.
    launch([this] { EXPECT_TRUE(showsText("45", "HomeTop")); });
}

TEST_F(Home, TheStarsDialogShowsTheWayToTheNextLevelUntilThereIsNone) {
    beReturningPlayer();
    launch([this] {
        const auto percentage = [this] {
            return static_cast<ProgressTimer*>(waitFor("stars_img_progress.png"))->percentage();
        };
        // Read before the stars are earned, as the answer moves on to the following level once
        // this one is reached.
        const int firstLevel = songs().getNextLevelStars();
        earnStars(firstLevel + 1);
        const int nextLevel = songs().getNextLevelStars();
        tap("home_img_star.png");
        // Progress counts from the level already reached. One star is held beyond it, so levels at
        // 10 and 30 would give 100 / 20 = 5 percent.
        EXPECT_FLOAT_EQ(percentage(), 100.0f / (nextLevel - firstLevel));
        for (const SongData* song : songs().getSongsByUnlockStars(nextLevel)) {
            // Searched inside the dialog alone, so that the same title in the song list does not
            // count.
            EXPECT_TRUE(find(song->getTitle(), find("StarsInfoDialog")));
        }
        pressBack();
        wait(0.5f);

        // With everything unlocked no level remains: the bar is full, and the text for the highest
        // level replaces the list of songs.
        songs().unlockAllSongs(true);
        tap("home_img_star.png");
        EXPECT_FLOAT_EQ(percentage(), 100);
        EXPECT_TRUE(find(localized("dialog_stars_max_level")));
        EXPECT_FALSE(find("stars_img_item_bg.png"));
    });
}

TEST_F(Home, AGameThatReachesALevelIsCollectedAndThenCelebrated) {
    beReturningPlayer();
    // Stops one star short in a run of its own, so that the star from the game played next reaches
    // the level.
    launch([] { earnStars(songs().getNextLevelStars() - 1); });
    launch([this] {
        const int level = songs().getNextLevelStars();
        earnAStarAndComeHome();

        EXPECT_TRUE(find("CollectStarsDialog"));
        EXPECT_FALSE(find("levelup"));
        // The counter still shows the old total while the star is being collected, and the new one
        // once the level dialog is up.
        EXPECT_TRUE(showsText(Int2String(level - 1), "HomeTop"));
        const Node* dialog = waitFor("levelup");
        EXPECT_TRUE(showsText(Int2String(level), "HomeTop"));

        const std::vector<SongData*> unlocked = songs().getSongsByUnlockStars(level);
        for (std::size_t shown = 0; shown <= unlocked.size(); ++shown) {
            // Samples between arrivals: no song after 0.15 s, one after 0.45 s, two after 0.75 s,
            // and so on to the last.
            wait(shown == 0 ? 0.15f : 0.3f);
            EXPECT_EQ(findAll("SongListItem", dialog).size(), shown);
        }
        wait(0.5f);
        // find returns the last match, so this starts the last song listed, as the check on the
        // current song confirms.
        tap(find("Btn_Start", dialog));
        waitForScene("GameScene");
        EXPECT_EQ(songs().getSong(), unlocked.back());

        // Goes home without finishing the new game; the star collected earlier must not be
        // collected again.
        director().replaceScene(MainScene::createScene());
        wait(0.1f);
        EXPECT_FALSE(find("CollectStarsDialog"));
    });
}

TEST_F(Home, TheBackKeyClosesOneDialogAtATimeAndThenOffersToQuit) {
    options.properties["ads.banner"] = "on";
    beReturningPlayer();
    launch([this] {
        // The quit dialog is expected to bring up the banner, which it can do only when one has
        // loaded.
        waitUntil("a banner", [] { return SdkTools::getInstance()->isBannerAdLoaded(); });
        tap(findAll("Btn_Listen").front());
        // The dialogs are deliberately not opened in the order in which the back key closes them:
        // the purchase dialog is opened last but goes fourth.
        RateUsDialog::open();
        DeveloperInfoDialog::open();
        showDialog(UnlockSongsDialog::create(0), dialogs::kLevelUp, zorder::kSceneDialog);
        LanguageSetDialog::open();
        PurchaseDialog::open();

        // While touches are switched off the back key has to be ignored as well.
        UITools::getInstance()->setTouchEnable(false);
        pressBack();
        EXPECT_TRUE(find("listen"));
        UITools::getInstance()->setTouchEnable(true);

        for (const char* name : {"listen", "language", "setting", "purchase", "levelup", "rate"}) {
            EXPECT_TRUE(find(name)) << name;
            pressBack();
            // Each press may close just one dialog, and the quit dialog must not show while others
            // remain.
            EXPECT_FALSE(find(name) || find("quit")) << name;
        }
        pressBack();
        EXPECT_TRUE(find("quit") && isBannerUp());
        pressBack();
        EXPECT_TRUE(!find("quit") && !isBannerUp());

        pressBack();
        tap(localized("dialog_quit_no"));
        EXPECT_TRUE(!find("quit") && !director().hasEnded());
        pressBack();
        tap(localized("dialog_quit_yes"));
        EXPECT_TRUE(director().hasEnded());
    });
}

TEST_F(Home, TheBackKeyAnswersForWhatLiesOnTopAndOpensNothingBeneathIt) {
    beReturningPlayer();
    // Has to follow beReturningPlayer, which writes today's date under the same key.
    editSave([] { settings().setString("latest_login", ""); });
    launch([this] {
        const auto expectOnTop = [this](const char* what) {
            EXPECT_TRUE(find(what)) << what;
            EXPECT_FALSE(find("quit")) << "over " << what;
        };
        waitFor("SignInDialog");
        wait(0.5f);
        // The back key must leave the sign-in and the reward in flight alone, and must not open
        // the quit dialog above them.
        pressBack();
        expectOnTop("SignInDialog");
        tap("Claim");
        waitFor("CollectRewardDialog");
        pressBack();
        expectOnTop("CollectRewardDialog");
        waitUntilGone("SignInDialog");
        wait(2);
        EXPECT_EQ(diamonds(), 35);
        // Looks once more after the wait, in case an ignored press were answered late.
        EXPECT_FALSE(find("quit"));

        tap(waitFor("home_tab_img_time_bg.png")->parent());
        waitFor("Btn_GuideClose");
        // Pressed too early, the key does nothing to the guide. After 1.2 s it closes the guide
        // but leaves the event layer for the next press.
        pressBack();
        expectOnTop("Node_Guide");
        wait(1.2f);
        pressBack();
        EXPECT_FALSE(find("Node_Guide"));
        expectOnTop("EventLayer");
        pressBack();
        EXPECT_FALSE(find("EventLayer") || find("quit"));

        showDialog(LotteryDialog::create(), {}, zorder::kSceneDialog);
        wait(0.5f);
        pressBack();
        EXPECT_FALSE(find("LotteryDialog") || find("quit"));
        pressBack();
        EXPECT_TRUE(find("quit"));
    });
}

TEST_F(Home, TheBackKeyOverTheStarCollectionOpensTheQuitDialogOverIt) {
    beReturningPlayer();
    launch([this] {
        earnAStarAndComeHome();
        ASSERT_TRUE(find("CollectStarsDialog"));
        pressBack();
        ASSERT_TRUE(find("quit"));
        const std::vector<Node*> drawn = game().visibleNodes();
        // Visible nodes are listed in drawing order, so a later place means nearer to the top.
        const auto place = [&](const char* what) { return std::ranges::find(drawn, find(what)); };
        EXPECT_GT(place("quit"), place("CollectStarsDialog"));
        pressBack();
        EXPECT_FALSE(find("quit"));
        // The collection carries on beneath the quit dialog and still brings the counter to the
        // full total.
        waitUntilGone("CollectStarsDialog");
        EXPECT_TRUE(showsText(Int2String(songs().getTotalStarsNum()), "HomeTop"));
    });
}

TEST_F(Home, NewSongsWaitUntilTheQuitDialogOverTheCollectionIsClosed) {
    beReturningPlayer();
    // One star short of the level, so that the game played next makes the level dialog due.
    launch([] { earnStars(songs().getNextLevelStars() - 1); });
    launch([this] { comeHomeAndQuitBefore("levelup"); });
}

TEST_F(Home, ADaysSignInWaitsUntilTheQuitDialogOverTheCollectionIsClosed) {
    // Signed in on the evening before: the run ends on the next day.
    setNow("2024-02-14T23:59:50");
    // Needs the clock set first, since the login day is stored by that clock.
    beReturningPlayer();
    launch([this] { comeHomeAndQuitBefore("SignInDialog"); });
}

TEST_F(Home, TheEventButtonBelongsToTheSongListAndMarksAnEarnedBox) {
    beReturningPlayer();
    const std::string timeLeft = "home_tab_img_time_bg.png";
    launch([&] {
        waitFor(timeLeft);
        EXPECT_FALSE(find("home_icon_dot.png"));
        tap("home_tab_icon_1.png");
        EXPECT_FALSE(find(timeLeft));
        tap("home_tab_icon_0.png");
        EXPECT_TRUE(find(timeLeft));
        // Earns exactly what the first box costs; the mark is looked for in the next run, once
        // this has been saved.
        GameData::getInstance()->updateEventBageNum(kEventBoxes[0].badgesNeeded, true);
    });
    launch([&] {
        const Node* button = waitFor(timeLeft)->parent();
        EXPECT_TRUE(find("home_icon_dot.png", button));
        // The first of the five fields stands apart from the rest, as only the first box has been
        // earned.
        EXPECT_EQ(GameData::getInstance()->getCurEventData().EventBoxState, "2&1&1&1&1");
        tap(button);
        EXPECT_TRUE(find("EventLayer"));
        EXPECT_THAT(takeEvents(), Contains("e_event_click"));
    });
}

}  // namespace
}  // namespace test
