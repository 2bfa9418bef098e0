/*
 * Keeps the number of claims, the date of the last one and a row of activity flags, and writes
 * each change to the user store. The constructor loads them all and tolerates missing or short
 * records by keeping defaults. The claim count grows without wrapping at the cycle, and is reduced
 * to a cycle index only when a reward is looked up.
 */
#include "home/SignInManager.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/UDManager.h"
#include "core/Utils.h"
#include "engine/base/Log.h"
#include "game/Rewards.h"

using namespace engine;

namespace {

constexpr const char* kLoginDaysKey = "login_days";
constexpr const char* kLatestLoginKey = "latest_login";
constexpr const char* kActiveDaysKey = "active_days";

using enum SigninRewardType;
constexpr SigninRewardType signin_reward_type[SignInManager::kCycleDays] = {
    Diamonds, GiftBox, Diamonds, Diamonds, GiftBox, Diamonds, GiftBox};
static_assert(signin_reward_val.size() == SignInManager::kCycleDays);

// Negative days count as day 0, and later ones wrap: day 9 gives 2.
int cycleIndexOf(int day) {
    return std::max(day, 0) % SignInManager::kCycleDays;
}

}  // namespace

SignInManager* SignInManager::getInstance() {
    static auto* instance = new SignInManager;
    return instance;
}

SignInManager::SignInManager()
    : m_loginDays(std::max(UDManager::getInstance()->getUserIntValue(kLoginDaysKey, 0), 0)) {
    readLatestSignIn();
    readActivity();
}

void SignInManager::readLatestSignIn() {
    const std::vector<int> numbers = UDManager::getInstance()->getUserNumbers(kLatestLoginKey);
    // The record holds year, month, day and day of the year, as signIn writes it. Only the first
    // and the fourth are needed for comparing.
    if (numbers.size() >= 4) m_latest = {numbers[0], numbers[3]};
}

void SignInManager::readActivity() {
    const std::vector<int> numbers = UDManager::getInstance()->getUserNumbers(kActiveDaysKey);
    if (numbers.size() <= 2) return;
    m_firstActivity = {numbers[0], numbers[1]};
    // Bounded on both sides, so a longer record can't write past the array and a shorter one
    // leaves the remaining days false.
    const std::size_t flags = std::min(numbers.size() - 2, m_activeDays.size());
    for (std::size_t i = 0; i < flags; ++i) m_activeDays[i] = numbers[i + 2] == 1;
}

bool SignInManager::hasSignInToday() const {
    const YearDay today = YearDay::today();
    return m_latest.year >= today.year && m_latest.day >= today.day;
}

void SignInManager::signIn() {
    int year, month, day, dayOfYear;
    DaysInYear(year, month, day, dayOfYear);
    // A second call on the same day, or one on an earlier day of the same year, changes nothing,
    // so the count rises at most once for a date.
    if (m_latest.year == year && m_latest.day >= dayOfYear) return;
    m_loginDays = changedCount(m_loginDays, 1);
    m_latest = {year, dayOfYear};
    UDManager* store = UDManager::getInstance();
    store->setUserIntValue(kLoginDaysKey, m_loginDays);
    store->setUserStringValue(kLatestLoginKey, format("%d,%d,%d,%d", year, month, day, dayOfYear));
}

void SignInManager::activeToday() {
    const YearDay today = YearDay::today();
    if (!m_firstActivity) m_firstActivity = today;
    // In 64 bits, since the first day comes from the store.
    const auto years = std::max<std::int64_t>(std::int64_t{today.year} - m_firstActivity->year, 0);
    // Gives the days since the first activity: from day 360 to day 5 of the next year it is 365 +
    // 5 - 360 = 10.
    const std::int64_t index = years * 365 + today.day - m_firstActivity->day;
    // The range is tested before the array is read. A day that is already marked causes no further
    // write.
    if (index < 0 || index >= std::ssize(m_activeDays) || m_activeDays[index]) return;
    m_activeDays[index] = true;
    saveActivity();
}

// Needs the first day to be set, which activeToday sees to. The flags follow the two date numbers,
// the layout that readActivity expects.
void SignInManager::saveActivity() const {
    std::string text = format("%d,%d", m_firstActivity->year, m_firstActivity->day);
    for (const bool active : m_activeDays) text += active ? ",1" : ",0";
    UDManager::getInstance()->setUserStringValue(kActiveDaysKey, text);
}

SigninRewardType SignInManager::getSignInRewardType(int day) {
    return signin_reward_type[cycleIndexOf(day)];
}

int SignInManager::getSignInRewardVal(int day) {
    return signin_reward_val[cycleIndexOf(day)];
}
