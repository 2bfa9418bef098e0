/*
 * Checks the daily challenge: the calendar of the month, the finished days and reward boxes, and
 * the song for each day. The clock is replaced, so a test chooses its date before it creates a
 * manager. State passes from one manager to the next through the settings, in a record per month.
 * Days and months count from 0 in the manager and its records, but from 1 in setToday.
 */
#include "challenge/DailyManager.h"

#include <gmock/gmock.h>

#include "core/Notifications.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Calendar.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "song/SongData.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Ticks.h"

using namespace engine;

namespace {

/// As on a wall calendar: months and days count from 1.
void setToday(int year, int month, int day) {
    // Noon keeps the date right even if daylight saving moves the converted time by an hour.
    std::tm noon{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
    calendar::replaceClock([now = std::mktime(&noon)] { return now; });
}

// Weekdays count from Sunday as 0, so Thursday, 1 February 2024, gives 4. The year 2000 is a leap
// year and 2100 is not. The last box asks for the whole month.
TEST(DailyChallenge, LaysOutTheMonth) {
    const struct {
        int year, month, day, days, firstWeekday;
    } cases[] = {
        {2024, 2, 29, 29, 4}, {2100, 2, 1, 28, 1}, {2000, 2, 6, 29, 2}, {2024, 12, 31, 31, 0}};
    for (const auto& [year, month, day, days, firstWeekday] : cases) {
        setToday(year, month, day);
        DailyManager daily;
        EXPECT_EQ(daily.getMaxDaysThisMonth(), days) << year;
        EXPECT_EQ(daily.getWeekOfFirstDay(), firstWeekday) << year;
        EXPECT_EQ(daily.getSelectMonthDay(), day - 1);
        EXPECT_EQ(daily.getRewardItem(2)->getRewardDays(), days);
    }
}

TEST(DailyChallenge, KeepsFinishedDaysAndBoxesForTheMonth) {
    setToday(2024, 2, 29);
    int announced = 0;
    notifications().observe(&announced, msg::kChallengeFinish, [&](Object*) { ++announced; });
    DailyManager daily;
    // The second 1 is a duplicate, and -1 and 29 lie outside 0 to 28, so nine days count. That is
    // one short of what the first box needs.
    for (const int day : {1, 1, -1, 29, 2, 3, 4, 5, 6, 7, 8, 9}) daily.finishItem(day);
    EXPECT_EQ(announced, 9);
    EXPECT_FALSE(daily.isRewardsAvailable(0));
    daily.finishItem(28);
    EXPECT_TRUE(daily.isRewardsAvailable(0));
    daily.recieveReward(0);
    // There are boxes 0 to 2 only, and the record below shows that asking for box 3 changes
    // nothing.
    daily.recieveReward(3);
    // The key ends in the month counted from 0, so February is 01. Days stand before the semicolon
    // and boxes after it, as number@flag.
    const std::string record = settings().getString("cha_202401", "");
    EXPECT_THAT(record, testing::StartsWith("0@0,1@1,2@1,"));
    EXPECT_THAT(record, testing::EndsWith(",27@0,28@1;0@1,1@0,2@0"));

    DailyManager restarted;
    EXPECT_EQ(restarted.getTotalFinishDays(), 10);
    EXPECT_TRUE(restarted.isItemFinished(28));
    EXPECT_TRUE(restarted.getRewardItem(0)->getIsRewardRecieved());
    setToday(2024, 3, 1);
    EXPECT_EQ(DailyManager().getTotalFinishDays(), 0);
}

TEST(DailyChallenge, SkipsDamagedEntriesOneByOne) {
    setToday(2024, 2, 10);
    // Only 3@1 and 1@1 survive. The others lack a flag, have one other than 1, repeat a day or are
    // out of range, and a bad entry does not spoil those after it.
    settings().setString("cha_202401", "-1@1,7,31@1,,3@1,4@2,3@1,3@1,29@1,30@1;9@1,1@1,2");
    DailyManager daily;
    EXPECT_EQ(daily.getTotalFinishDays(), 1);
    EXPECT_TRUE(daily.isItemFinished(3));
    EXPECT_TRUE(daily.getRewardItem(1)->getIsRewardRecieved());
    EXPECT_FALSE(daily.getRewardItem(2)->getIsRewardRecieved());
}

TEST(DailyChallenge, OffersNoDayBeforeTheFirstStart) {
    setToday(2024, 2, 10);
    // A start date without its day is replaced by today, which is stored as 2024-1-9 for 10
    // February.
    settings().setString("app_start", "2024-1");
    DailyManager first;
    EXPECT_FALSE(first.isChallengeItemLargerThanAppStartDate(8));
    EXPECT_TRUE(first.isChallengeItemLargerThanAppStartDate(9));
    test::wait(1);
    EXPECT_EQ(settings().getString("app_start", ""), "2024-1-9");

    // The comparison takes year, month and day together: day 0 of a later year is allowed, while
    // day 24 of an earlier month is not, although 24 is more than 9.
    setToday(2025, 1, 5);
    EXPECT_TRUE(DailyManager().isChallengeItemLargerThanAppStartDate(0));
    setToday(2024, 1, 25);
    EXPECT_FALSE(DailyManager().isChallengeItemLargerThanAppStartDate(24));
}

// With 45 songs, day 0 takes position 30, day 15 reaches 45 and wraps to 0, and day 20 gives 50 -
// 45 = 5.
TEST(DailyChallenge, TakesItsSongsFromThe31stOnAndWrapsAround) {
    test::TemporaryFolder folder;
    std::string table = "header\n";
    for (int position = 0; position < 45; ++position) table += format("%d,1\n", position);
    folder.write("db/song_list.csv", table);
    files::setAssetsFolder(folder.path());
    DailyManager daily;
    EXPECT_EQ(daily.getChallengeSong(0)->getIndex(), 30);
    EXPECT_EQ(daily.getChallengeSong(15)->getIndex(), 0);
    EXPECT_EQ(daily.getChallengeSong(20)->getIndex(), 5);
}

}  // namespace
