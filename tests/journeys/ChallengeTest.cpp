/*
 * Plays the calendar of daily songs in the running game, from setting the clock to reading the
 * card, the top bar and the balance. A test first sets the date and the save, then launches with a
 * script that works on the open tab; a second launch on the same save shows what outlasts a
 * restart. Screen days start at 1 and the manager's at 0, so the helpers convert between them.
 */
#include <algorithm>

#include "challenge/DailyManager.h"
#include "core/GameData.h"
#include "engine/base/Log.h"
#include "song/SongDataManager.h"
#include "tests/journeys/TabJourney.h"

using namespace engine;

namespace {

constexpr int kStartDiamonds = 30;
constexpr const char* kMark = "chal_img_cell_finish.png";
constexpr const char* kHighlight = "chal_img_cell_select.png";
constexpr const char* kTip = "chal_img_tip_bg.png";
constexpr const char* kLitStar = "chal_img_star_0_1.png";

/// Days count from 1 here, as on the screen.
class Challenge : public test::TabJourney {
protected:
    static DailyManager& daily() { return *DailyManager::getInstance(); }
    static SongData* songOf(int day) { return daily().getChallengeSong(day - 1); }

    /// A player since 2020, who has finished the first days of this month.
    void beChallenger(const std::string& date, int finishedDays = 0) {
        // The clock comes first because finishItem is given a day but no month.
        setNow(date + "T10:00:00");
        beReturningPlayer(kStartDiamonds);
        editSave([finishedDays] {
            // Month and day count from 0 in this setting, so it reads 1 January 2020.
            settings().setString("app_start", "2020-0-0");
            for (int day = 0; day < finishedDays; ++day) daily().finishItem(day);
        });
    }

    void launchOnCalendar(const std::function<void()>& script) {
        launch([&] {
            openTab(HomeTabType::Challenge);
            script();
        });
    }

    // Relies on findAll listing the cells in the order of the days.
    Node* cell(int day) { return findAll("ChallengeCalendarCell").at(day - 1); }
    Vec2 centerOf(int day) { return cell(day)->worldBox().center(); }
    // The search stays inside the calendar, as the reward bar shows a day count of its own.
    Node* number(int day) { return findAll(std::to_string(day), find("ChallengeCalendar")).at(0); }
    Node* box(int number) { return findAll("ChallengeRewardItem").at(number - 1); }

    /// The days on which a picture lies.
    std::vector<int> daysWith(const std::string& image) {
        std::vector<int> days;
        // Pictures are matched to days by where they lie, not by their parent. The result follows
        // the order of the pictures, and two on one cell list its day twice, so comparing with a
        // single day also rules out duplicates.
        for (const Node* picture : findAll(image)) {
            for (int day = 1; day <= daily().getMaxDaysThisMonth(); ++day) {
                if (cell(day)->containsWorldPoint(picture->worldPosition())) days.push_back(day);
            }
        }
        return days;
    }

    void expectSelected(int day) {
        EXPECT_EQ(daysWith(kHighlight), std::vector{day});
        EXPECT_EQ(daily().getSelectMonthDay(), day - 1);
        EXPECT_TRUE(find(songOf(day)->getTitle(), find("ChallengeSongItem"))) << "day " << day;
    }

    void startSelectedDay() {
        tap("chal_btn_start.png");
        waitForScene("GameScene");
    }

    void goHomeFromResult(const std::string& icon) {
        waitForScene("ChallengeOverScene");
        waitFor(icon);
        waitFor("over_btn_home.png");
        wait(0.3f);
        tap("over_btn_home.png");
        waitFor("ChallengeCalendar");
    }

    /// The star total in the home screen's top bar.
    std::string starsShown() {
        return find("Label", waitFor("home_img_star.png")->parent())->shownText();
    }

    void waitForPayout() {
        waitFor("CollectRewardDialog");
        waitUntilGone("CollectRewardDialog");
        wait(1);
    }
};

TEST_F(Challenge, AFinishedDayIsMarkedAndStaysOnTheCard) {
    beChallenger("2024-02-14");
    launchOnCalendar([this] {
        expectSelected(14);
        tap(cell(10));
        tap("chal_img_song_listen.png");
        waitFor(format("%d.%s", songOf(10)->getIndex(), songOf(10)->getTitle().c_str()));
        pressBack();
        startSelectedDay();
        EXPECT_EQ(SongDataManager::shared()->getSong(), songOf(10));
        // 9999 asks for more tiles than the song holds, so the run ends with the song and returns
        // its tile count.
        EXPECT_EQ(game().autoplay(9999), songOf(10)->getTilesCount());
        goHomeFromResult("over_icon_chal_win.png");

        EXPECT_EQ(daysWith(kMark), std::vector{10});
        expectSelected(10);
        EXPECT_EQ(findAll(kLitStar).size(), 3u);
        EXPECT_EQ(settings().getString(format("song_record_%d", songOf(10)->getID()), ""),
                  format("1;%d;%d;0", songOf(10)->getTilesCount(), songOf(10)->getBestScore()));
        EXPECT_EQ(starsShown(), "0") << "a start counts no stars of a locked song";

        startSelectedDay();
        game().autoplay(9999);
        waitForScene("ChallengeOverScene");
        EXPECT_FALSE(GameData::getInstance()->getIsNewRecord()) << "the same run again";
    });
    // The mark and the stars come from the save, while the selection starts at today, the 14th,
    // again.
    launchOnCalendar([this] {
        EXPECT_EQ(daysWith(kMark), std::vector{10});
        expectSelected(14);
        tap(cell(10));
        EXPECT_EQ(findAll(kLitStar).size(), 3u);
        EXPECT_EQ(starsShown(), "0");
    });
}

TEST_F(Challenge, AWonDayCountsItsStarsAtOnceAsAfterARestart) {
    beChallenger("2024-02-04");
    editSave([] { SongDataManager::shared()->saveIsLocked(songOf(4)->getID(), false); });
    launchOnCalendar([this] {
        ASSERT_TRUE(songOf(4)->isAvailableForPlay());
        startSelectedDay();
        game().autoplay(9999);
        goHomeFromResult("over_icon_chal_win.png");
        EXPECT_EQ(starsShown(), "3");
    });
    launchOnCalendar([this] {
        EXPECT_EQ(starsShown(), "3");
        EXPECT_EQ(SongDataManager::shared()->getTotalStarsNum(), 3);
    });
}

TEST_F(Challenge, AWonDayThatPassesALevelShowsItsSongsAndTheNextLevelAtOnce) {
    beChallenger("2024-02-04");
    editSave([] {
        SongDataManager& songs = *SongDataManager::shared();
        songs.saveIsLocked(songOf(4)->getID(), false);
        // Five stars on two open songs that are not the day's.
        int stars = 5;
        for (const SongData* song : songs.getSongDataList()) {
            if (stars == 0) break;
            // Leaving out the day's own song keeps its three stars to be won on top of these five.
            if (song == songOf(4) || !song->isAvailableForPlay()) continue;
            const int earned = std::min(stars, kOnePassStars);
            // Looks for the smallest tile count that earns the stars, so the saved record agrees
            // with the rule that counts them.
            int tiles = 1;
            while (song->getStarCountByTiles(tiles) < earned) ++tiles;
            songs.saveBestRecord(song->getID(), tiles, tiles, true);
            stars -= earned;
        }
    });
    const auto starsDialogReads = [this](int level) {
        tap("home_img_star.png");
        EXPECT_TRUE(showsText("/" + std::to_string(level), "StarsInfoDialog"));
        for (const SongData* song : SongDataManager::shared()->getSongsByUnlockStars(level)) {
            EXPECT_TRUE(find(song->getTitle(), find("StarsInfoDialog"))) << song->getTitle();
        }
        pressBack();
        wait(0.5f);
    };
    launchOnCalendar([&] {
        ASSERT_EQ(SongDataManager::shared()->getTotalStarsNum(), 5);
        // The day's three stars lift the total from 5 to 8, past the level at 6, so the next one
        // is 12.
        ASSERT_EQ(SongDataManager::shared()->getNextLevelStars(), 6);
        startSelectedDay();
        game().autoplay(9999);
        goHomeFromResult("over_icon_chal_win.png");
        const Node* dialog = waitFor("levelup");
        for (const SongData* song : SongDataManager::shared()->getSongsByUnlockStars(6)) {
            // Waits for the title anywhere on the screen, then asks for it inside the dialog,
            // because a title also standing elsewhere would satisfy the wait alone.
            waitFor(song->getTitle());
            EXPECT_TRUE(find(song->getTitle(), dialog)) << song->getTitle();
        }
        pressBack();
        waitUntilGone("levelup");
        EXPECT_EQ(starsShown(), "8");
        starsDialogReads(12);
    });
    launchOnCalendar([&] {
        // A dialog could come late, and find looks once, so a second passes before its absence is
        // checked.
        wait(1);
        EXPECT_FALSE(find("levelup"));
        starsDialogReads(12);
    });
}

TEST_F(Challenge, StarsWonOnALockedSongCountOnceItIsOpened) {
    beChallenger("2024-02-04");
    launchOnCalendar([this] {
        startSelectedDay();
        game().autoplay(9999);
        goHomeFromResult("over_icon_chal_win.png");
        EXPECT_EQ(starsShown(), "0");
        // Opening the song in the running game is enough: its three stars were recorded by the win
        // and count without another play.
        SongDataManager::shared()->saveIsLocked(songOf(4)->getID(), false);
        EXPECT_EQ(SongDataManager::shared()->getTotalStarsNum(), 3);
    });
    launchOnCalendar([this] { EXPECT_EQ(starsShown(), "3"); });
}

TEST_F(Challenge, AFailedDayStaysOpen) {
    beChallenger("2024-02-14");
    launchOnCalendar([this] {
        startSelectedDay();
        // After five tiles no more are hit, which loses the run; the day must then bring neither a
        // mark nor diamonds.
        game().autoplay(5);
        goHomeFromResult("over_icon_chal_fail.png");
        EXPECT_FALSE(find(kMark));
        EXPECT_EQ(daily().getTotalFinishDays(), 0);
        EXPECT_TRUE(hasDiamonds(kStartDiamonds));
    });
}

TEST_F(Challenge, EveryDayOfAMonthLiesUnderItsWeekdayAndCanBeSelected) {
    struct Month {
        const char* lastDate;
        int days;
        int firstWeekday;
        float rowPitch;
    };
    // Weekdays count from Sunday as 0: 1 February 2024 is a Thursday, 4. After 4 empty places its
    // 29 days end in the fifth row, with rows 90 apart; 5 + 31 and 6 + 31 places need six rows,
    // packed to 75. Each date is the last of its month, so no day is still to come.
    for (const Month month : {Month{"2024-02-29", 29, 4, 90}, Month{"2024-03-31", 31, 5, 75},
                              Month{"2025-03-31", 31, 6, 75}}) {
        SCOPED_TRACE(month.lastDate);
        beChallenger(month.lastDate);
        launchOnCalendar([&] {
            ASSERT_EQ(std::ssize(findAll("ChallengeCalendarCell")), month.days);
            EXPECT_TRUE(find(std::to_string(month.days), find("ChallengeRewardBar")));
            EXPECT_GT(cell(month.days)->worldBox().y, find("ChallengeSongItem")->worldBox().top());
            EXPECT_FLOAT_EQ(centerOf(1).y - centerOf(8).y, month.rowPitch);
            for (int day = 1; day <= month.days; ++day) {
                // In February 2024 the 1st falls at 50 + 100 * 4 = 450, and the 4th, with (4 + 3)
                // % 7 = 0, back at 50.
                EXPECT_FLOAT_EQ(number(day)->x(), 50 + 100 * ((month.firstWeekday + day - 1) % 7));
                // Odd days are touched near one corner and even days near the opposite one, so
                // cells that are too small or overlap their neighbours miss the touch or select
                // the wrong day.
                const Vec2 corner = day % 2 ? Vec2{0.02f, 0.02f} : Vec2{0.98f, 0.98f};
                tap(cell(day)->toWorld(cell(day)->size().at(corner)));
                expectSelected(day);
            }
        });
    }
}

TEST_F(Challenge, TheTabFitsBetweenTheBarsWithANotch) {
    struct Screen {
        Size pixels;
        int notch;
    };
    for (const Screen screen : {Screen{{720, 1280}, 80}, {{1280, 1000}, 100}, {{1080, 2340}, 80}}) {
        SCOPED_TRACE(screen.pixels.width);
        options.size = screen.pixels;
        options.properties["notch"] = std::to_string(screen.notch);
        // Ten finished days light the first point of the bar; the loops below pass without
        // checking anything for a picture that findAll does not find.
        beChallenger("2024-03-31", 10);
        launch([&] {
            // On a wide window the tabs do not share the bar's width.
            tap(format("home_tab_icon_%d.png", static_cast<int>(HomeTabType::Challenge)));
            // World y grows upwards, so the room for the tab runs from the top of the tab bar to
            // y, the bottom edge, of the top bar.
            const float ceiling = waitFor("HomeTop")->worldBox().y;
            const float floor = waitFor("home_tab_img_bg.png")->worldBox().top();
            EXPECT_LE(find("ChallengeCalendar")->worldBox().top(), ceiling);
            EXPECT_GE(find("ChallengeSongItem")->worldBox().y,
                      find("chal_img_box_1_0.png")->worldBox().top());
            for (const char* piece : {"chal_icon_diamond_l.png", "chal_img_prog_point.png",
                                      "chal_img_prog_point_bg.png"}) {
                for (const Node* node : findAll(piece))
                    EXPECT_GE(node->worldBox().y, floor) << piece;
            }
            tap(cell(9));
            expectSelected(9);
            tap(box(2));
            EXPECT_TRUE(find(kTip, box(2)));
        });
    }
}

TEST_F(Challenge, TheResultKeepsTheSongTitleBelowANotch) {
    constexpr int kNotch = 80;
    options.properties["notch"] = std::to_string(kNotch);
    beChallenger("2024-02-14");
    launchOnCalendar([this] {
        startSelectedDay();
        game().autoplay(9999);
        waitForScene("ChallengeOverScene");
        waitFor("over_img_star_bg.png");
        const Rect title = waitFor(songOf(14)->getTitle())->worldBox();
        const Rect badge = waitFor("over_icon_chal_win.png")->worldBox();
        EXPECT_LE(title.top(), windowSize().height - kNotch);
        EXPECT_GE(title.y, badge.top());
    });
}

TEST_F(Challenge, OnlyAWholeTouchOnAPlayableDayOfTheShownTabSelects) {
    beChallenger("2024-02-14");
    // Month and day count from 0, so this is 5 February: the 4th lies before the start and the
    // 15th after today.
    editSave([] { settings().setString("app_start", "2024-1-4"); });
    launchOnCalendar([this] {
        for (const int day : {4, 15}) EXPECT_EQ(number(day)->color(), (Color{170, 170, 170}));
        EXPECT_EQ(number(5)->color(), (Color{51, 51, 51}));
        // The third point is one column left of the 1st, a Thursday, and so in an empty place of
        // the first row.
        for (const Vec2 point : {centerOf(4), centerOf(15), centerOf(1) - Vec2{100, 0}}) tap(point);
        expectSelected(14);

        // The finger goes 300 up and returns before it lifts; leaving the cell that far has
        // already undone the touch.
        input().touchDown(0, centerOf(6));
        for (const Vec2 point : {centerOf(6) + Vec2{0, 300}, centerOf(6)})
            input().touchMove(0, point);
        input().touchUp(0, centerOf(6));
        expectSelected(14);

        // Day 13 lies one column right and one row down from day 5; the day where the finger went
        // down is selected, not the one where it lifts.
        drag(centerOf(5), centerOf(13));
        expectSelected(5);

        // Taken while the calendar shows, so the later drag falls where the hidden day would be.
        const Vec2 hiddenDay = centerOf(13);
        openTab(HomeTabType::SongList);
        const Node* record = waitFor("SongListTopItem");
        const float restingY = record->worldPosition().y;
        drag(hiddenDay, hiddenDay + Vec2{0, 100});
        EXPECT_GT(record->worldPosition().y, restingY) << "the song list did not get the drag";
        EXPECT_EQ(daily().getSelectMonthDay(), 4);
    });
}

TEST_F(Challenge, ABoxTellsItsContentUntilItIsEarnedAndThenPaysOnce) {
    beChallenger("2024-02-14", 10);
    launchOnCalendar([this] {
        EXPECT_EQ(findAll("chal_img_prog_point.png").size(), 1u);
        tap(box(2));
        wait(1.8f);
        EXPECT_TRUE(find("x100", find(kTip, box(2))));
        wait(0.3f);
        EXPECT_FALSE(find(kTip));

        // The fly-in does not shield the box from a finger that is down already.
        for (int taps = 0; taps < 3; ++taps) tap(box(1));
        // A second finger goes down before the dialog stands and lifts when it does, and then two
        // fingers tap the paid box; the 50 must still arrive just once.
        input().touchDown(1, box(1)->worldPosition());
        waitFor("CollectRewardDialog");
        input().touchUp(1, box(1)->worldPosition());
        waitForPayout();
        tapTogether(box(1), box(1));
        wait(3);
        EXPECT_TRUE(hasDiamonds(kStartDiamonds + 50));
    });
}

TEST_F(Challenge, ADayWrittenOverAndOverInADamagedRecordCountsOnce) {
    beChallenger("2024-02-14");
    editSave([] {
        // Stored days and the month in the key count from 0, so 3 is the 4th of February, and 29
        // and 30 do not exist in a month of 29 days. Eight copies and two impossible days make ten
        // entries, a number that opens the first box in other tests, but they amount to one
        // finished day.
        std::string days = "3@1";
        for (int copy = 0; copy < 7; ++copy) days += ",3@1";
        settings().setString("cha_202401", days + ",29@1,30@1;0@0,1@0,2@0");
    });
    launchOnCalendar([this] {
        EXPECT_EQ(daysWith(kMark), std::vector{4});
        EXPECT_FALSE(find("chal_img_prog_point.png"));
        tap(box(1));
        wait(1);
        EXPECT_FALSE(find("CollectRewardDialog"));
        EXPECT_TRUE(find("x50", find(kTip, box(1))));
        EXPECT_TRUE(hasDiamonds(kStartDiamonds));
    });
}

TEST_F(Challenge, ABoxOpenedAsTheGameIsClosedPaysThoughTheMonthEnds) {
    beChallenger("2024-02-29", 10);
    launchOnCalendar([this] {
        tap(box(1));
        // The script ends with the dialog still up, which closes the game before the payout has
        // played out.
        waitFor("CollectRewardDialog");
    });
    // The next start is in March, so the 50 cannot depend on opening February's card again.
    setNow("2024-03-01T10:00:00");
    launch([this] { EXPECT_EQ(diamonds(), kStartDiamonds + 50); });
}

TEST_F(Challenge, AWholeMonthOpensAllThreeBoxesForGood) {
    beChallenger("2024-02-29", 28);
    constexpr int kWithTwoBoxes = kStartDiamonds + 50 + 100;
    launchOnCalendar([this] {
        tap(box(3));
        EXPECT_TRUE(find("x150"));
        tapTogether(box(1), box(2));
        waitForPayout();
        EXPECT_TRUE(hasDiamonds(kWithTwoBoxes));

        startSelectedDay();
        game().autoplay(9999);
        goHomeFromResult("over_icon_chal_win.png");
        // Read after the run, since playing itself can bring diamonds; the check after the restart
        // expects more than the boxes alone give.
        const int before = diamonds();
        tap(box(3));
        waitForPayout();
        EXPECT_TRUE(hasDiamonds(before + 150));
    });
    launchOnCalendar([this] {
        const int before = diamonds();
        EXPECT_GT(before, kWithTwoBoxes + 150);
        for (const int number : {1, 2, 3}) {
            EXPECT_TRUE(find(format("chal_img_box_%d_4.png", number)));
            tap(box(number));
        }
        // Gives a payment that should not come the time to arrive.
        wait(3);
        EXPECT_EQ(diamonds(), before);
    });
}

}  // namespace
