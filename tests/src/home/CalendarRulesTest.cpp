/*
 * Checks the rules that depend on the date: daily sign-in, the record of active days and the rate
 * prompt. Each test sets a false clock and the stored text, calls the manager and reads the
 * settings back. The managers are shared instances, so what they know of the past has to come from
 * the settings.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Calendar.h"
#include "engine/storage/Settings.h"
#include "home/RateDataMgr.h"
#include "home/SignInManager.h"

using namespace engine;

namespace {

/// The day of the year counts from 0.
void setToday(int year, int dayOfYear) {
    // mktime() carries days beyond January into the right month: day 59 becomes 60 January, which
    // is 1 March 2025. Noon keeps clear of the day's edges.
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mday = dayOfYear + 1;
    noon.tm_hour = 12;
    calendar::replaceClock([now = std::mktime(&noon)] { return now; });
}

std::string stored(const char* key) {
    return settings().getString(key, "");
}

/// Thirty flags, of which the first are given.
std::string activity(const std::string& firstDay, std::string flags) {
    // Pads with zeros to thirty, so "101" after "2025,5" becomes 2025,5,1,0,1 and then 27 zeros.
    flags.resize(30, '0');
    std::string text = firstDay;
    for (const char flag : flags) text += {',', flag};
    return text;
}

struct LatestSignIn {
    const char* stored;
    bool countsAsToday;
};

using SignInOn10thDayOf2025 = testing::TestWithParam<LatestSignIn>;

// A second signIn() on the same day must not raise the count. The stored fields are year, month,
// day and the day of the year from 0.
TEST_P(SignInOn10thDayOf2025, IsOfferedByTheStoredDateAndThenOnlyOnce) {
    setToday(2025, 9);
    settings().setString("latest_login", GetParam().stored);
    SignInManager* manager = SignInManager::getInstance();
    ASSERT_EQ(manager->hasSignInToday(), GetParam().countsAsToday);
    if (GetParam().countsAsToday) return;
    manager->signIn();
    manager->signIn();
    EXPECT_TRUE(manager->hasSignInToday());
    EXPECT_EQ(settings().getInt("login_days", 0), 1);
    EXPECT_EQ(stored("latest_login"), "2025,1,10,9");
}

// The rows fit one rule: a date counts when neither its year nor its day of the year is below
// today's. So 2 January 2026 does not count, its day 1 being below 9, but 1 March 2026 does. Short
// or unreadable dates count as no sign-in.
constexpr LatestSignIn kLatestSignIns[] = {
    {"", false},           {"2025,1,9,8", false},     {"2025,1,10,9", true},
    {"2025,3,1,59", true}, {"2024,12,31,365", false}, {"2024,1,10,9", false},
    {"2026,1,2,1", false}, {"2026,3,1,59", true},     {"2025,1,10", false},
    {",,,", false},        {"a,b,c,d", false}};

INSTANTIATE_TEST_SUITE_P(, SignInOn10thDayOf2025, testing::ValuesIn(kLatestSignIns));

TEST(SignIn, ANegativeCountStartsTheCycle) {
    settings().setInt("login_days", -3);
    EXPECT_EQ(SignInManager::getInstance()->getContinuousSignInDays(), 0);
}

TEST(SignIn, TheLargestCountDoesNotOverflow) {
    settings().setInt("login_days", INT_MAX);
    SignInManager::getInstance()->signIn();
    EXPECT_EQ(settings().getInt("login_days", 0), INT_MAX);
}

// The first visit fixes day 0 of the record. Day 362 lies before it and is ignored. 2025 has 365
// days, so 1 January 2026 is flag 2 and day 27 is flag 29, the last; later visits change nothing.
TEST(Activity, IsRecordedForThirtyDaysAcrossNewYear) {
    const std::pair<int, int> visits[] = {{2025, 363}, {2025, 362}, {2026, 0},
                                          {2026, 27},  {2026, 28},  {2027, 1}};
    for (const auto& [year, day] : visits) {
        setToday(year, day);
        SignInManager::getInstance()->activeToday();
    }
    EXPECT_EQ(stored("active_days"), activity("2025,363", "101" + std::string(26, '0') + "1"));
}

using DamagedActivity = testing::TestWithParam<std::pair<std::string, std::string>>;

TEST_P(DamagedActivity, KeepsWhatItHolds) {
    setToday(2025, 9);
    settings().setString("active_days", GetParam().first);
    SignInManager::getInstance()->activeToday();
    EXPECT_EQ(stored("active_days"), GetParam().second);
}

// A date without flags starts anew today. A flag of 7 reads as 0, and today, four days after day
// 5, sets flag 4. Flags beyond thirty are cut. A first day of INT_MIN must not overflow when
// today's distance from it is taken, and the text stays as it was.
const DamagedActivity::ParamType kDamagedActivities[] = {
    {"2025,5", activity("2025,9", "1")},
    {"2025,5,1,7,1", activity("2025,5", "10101")},
    {activity("2025,8", "1") + ",1,1", activity("2025,8", "11")},
    {"-2147483648,-2147483648,1", "-2147483648,-2147483648,1"}};

INSTANTIATE_TEST_SUITE_P(, DamagedActivity, testing::ValuesIn(kDamagedActivities));

// Day 40 comes in two years, so the year has to be compared as well. After two showings a new day
// no longer makes the prompt due.
TEST(RatePrompt, IsDueOnceADayAndTwiceInAll) {
    setToday(2024, 40);
    RateDataMgr* prompt = RateDataMgr::getIntance();
    EXPECT_TRUE(prompt->shouldShow());
    prompt->show();
    EXPECT_FALSE(prompt->shouldShow());
    setToday(2025, 40);
    EXPECT_TRUE(prompt->shouldShow());
    prompt->show();
    setToday(2025, 41);
    EXPECT_FALSE(prompt->shouldShow());
}

TEST(RatePrompt, AShortDateReadsAsNeverShown) {
    // On day 0 a missing day that was read as 0 would wrongly match today.
    setToday(2025, 0);
    settings().setString("rate_date", "2025");
    EXPECT_TRUE(RateDataMgr::getIntance()->shouldShow());
}

}  // namespace
