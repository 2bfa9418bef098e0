/*
 * Keeps the state of one month's challenge: which days are finished, which boxes are received, and
 * when the app was first started. The constructor takes today's date, lays out the days and boxes,
 * and then fills in the flags from a text record stored under a key for that month. finishItem and
 * recieveReward change a flag and write the whole record back. Days, months and boxes are indexed
 * from 0 throughout, also in the stored texts.
 */
#include "challenge/DailyManager.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "core/Notifications.h"
#include "core/Utils.h"
#include "engine/app/NotificationCenter.h"
#include "engine/app/Scheduler.h"
#include "engine/base/Calendar.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "game/Rewards.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr const char* kAppStartKey = "app_start";
/// The catalogue position of the song of a month's first day.
constexpr int kFirstChallengeSong = 30;

int daysInMonth(int year, int month) {
    // std::chrono counts months from 1, hence the + 1. Month 1 of 2024 is February and gives 29.
    const auto lastDay = std::chrono::year(year) / (month + 1) / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(lastDay.day()));
}

/// Such as "0@0,1@1,2@0".
template <class IsSet>
std::string writeFlags(int count, IsSet isSet) {
    std::string text;
    for (int i = 0; i < count; ++i) text += format(i == 0 ? "%d@%d" : ",%d@%d", i, isSet(i));
    return text;
}

/// Skips the entries that are damaged or not below `count`.
template <class Set>
void readFlags(const std::string& text, std::size_t count, Set set) {
    std::vector<std::string> entries;
    Split2String(text, entries, ",");
    for (const std::string& entry : entries) {
        std::vector<int> parts;
        Split2Int(entry, parts, "@");
        // The size is tested first, since the other tests read parts[0]. In a month of 30 days
        // "30@1" is skipped, as the last index is 29. std::cmp_greater_equal compares the signed
        // index with the unsigned count without converting either.
        if (parts.size() < 2 || parts[0] < 0 || std::cmp_greater_equal(parts[0], count)) continue;
        set(parts[0], parts[1] == 1);
    }
}

}  // namespace

DailyManager* DailyManager::getInstance() {
    // Built on the first call, so the date and month are those of that moment and are not read
    // again later.
    static auto* instance = new DailyManager;
    return instance;
}

DailyManager::DailyManager() {
    // The order matters: the layout and the records need the month and its length, and the start
    // date falls back on today.
    readToday();
    layOutMonth();
    readRecords();
    readAppStartDate();
}

DailyManager::~DailyManager() {
    scheduler().unscheduleAll(this);
}

void DailyManager::readToday() {
    const std::tm today = calendar::localNow();
    m_year = today.tm_year + 1900;
    m_month = today.tm_mon;
    m_currentMonthDay = m_selectMonthDay = today.tm_mday - 1;
    // Goes back from today's weekday by the days since the 1st. On Wednesday the 17th that is 3 -
    // 16 % 7 = 1, a Monday. The + 7 keeps the result from going negative.
    m_weekOfFirstDay = (today.tm_wday - m_currentMonthDay % 7 + 7) % 7;
    m_maxDaysThisMonth = daysInMonth(m_year, m_month);
}

void DailyManager::layOutMonth() {
    for (int day = 0; day < m_maxDaysThisMonth; ++day) {
        m_days[day].setYear(m_year);
        m_days[day].setMonth(m_month);
        m_days[day].setDayOfMonth(day);
    }
    static_assert(kChallengeBoxDiamonds.size() == kRewardCount);
    static_assert(kChallengeBoxDays.size() == kRewardCount - 1);
    for (int index = 0; index < kRewardCount; ++index) {
        m_rewards[index].setIndex(index);
        m_rewards[index].setRewardDiamondCount(kChallengeBoxDiamonds[index]);
        // The last box takes every day of the month, 30 in April and 31 in May, so its threshold
        // cannot be a constant.
        m_rewards[index].setRewardDays(index < kRewardCount - 1 ? kChallengeBoxDays[index]
                                                                : m_maxDaysThisMonth);
    }
}

std::string DailyManager::recordKey() const {
    // January 2024 gives "cha_202400". A new month has a new key and so starts with nothing
    // finished.
    return format("cha_%d%02d", m_year, m_month);
}

void DailyManager::readRecords() {
    std::vector<std::string> parts;
    Split2String(settings().getString(recordKey(), ""), parts, ";");
    // A missing or cut record yields fewer than two parts; the padding with empty texts makes both
    // reads below valid, and an empty one sets no flag.
    parts.resize(2);
    readFlags(parts[0], static_cast<std::size_t>(m_maxDaysThisMonth),
              [this](int day, bool finished) { m_days[day].setIsFinished(finished); });
    readFlags(parts[1], m_rewards.size(),
              [this](int index, bool received) { m_rewards[index].setIsRewardRecieved(received); });
    // Counted from the days, not from the entries, which a damaged record may repeat.
    m_totalFinishDays = static_cast<int>(std::ranges::count_if(
        m_days.begin(), m_days.begin() + m_maxDaysThisMonth, &DailyItemModel::getIsFinished));
}

void DailyManager::saveRecords() const {
    const auto isFinished = [this](int day) { return m_days[day].getIsFinished(); };
    const auto isReceived = [this](int index) { return m_rewards[index].getIsRewardRecieved(); };
    // Days come before the semicolon and boxes after it, the order in which readRecords takes them
    // apart.
    settings().setString(recordKey(), writeFlags(m_maxDaysThisMonth, isFinished) + ";" +
                                          writeFlags(kRewardCount, isReceived));
}

void DailyManager::readAppStartDate() {
    std::vector<int> parts;
    Split2Int(settings().getString(kAppStartKey, ""), parts, "-");
    // Without a complete stored date, this counts as the first start: today is used at once and
    // stored a little later. The destructor cancels that task, which holds `this`.
    if (parts.size() >= 3) {
        m_appFirstStartDate = {parts[0], parts[1], parts[2]};
        return;
    }
    m_appFirstStartDate = {m_year, m_month, m_currentMonthDay};
    scheduler().scheduleOnce(this, "saveAppStart", 1.0f, [this] { onDelaySaveAppStartDate(); });
}

void DailyManager::onDelaySaveAppStartDate() {
    const auto [year, month, day] = m_appFirstStartDate;
    settings().setString(kAppStartKey, format("%d-%d-%d", year, month, day));
}

bool DailyManager::isItemFinished(int day) const {
    return hasDay(day) && m_days[day].getIsFinished();
}

void DailyManager::finishItem(int day) {
    // A day that is already finished must not be counted or announced twice.
    if (!hasDay(day) || isItemFinished(day)) return;
    m_days[day].setIsFinished(true);
    saveRecords();
    // Raised before the post, because observers such as the reward bar read the new total while
    // they handle it.
    ++m_totalFinishDays;
    notifications().post(msg::kChallengeFinish);
}

bool DailyManager::isChallengeItemLargerThanAppStartDate(int day) const {
    // Compares year, then month, then day. With a first start on {2024, 0, 16}, day 15 of that
    // month gives false and day 16 true, and in later months every day gives true.
    return Date{m_year, m_month, day} >= m_appFirstStartDate;
}

DailyRewardModel* DailyManager::getRewardItem(int index) {
    // Points into the manager's own array, so changes through it are seen by all users, but only
    // saveRecords stores them.
    return hasReward(index) ? &m_rewards[index] : nullptr;
}

bool DailyManager::isRewardsAvailable(int index) const {
    return hasReward(index) && m_totalFinishDays >= m_rewards[index].getRewardDays();
}

void DailyManager::recieveReward(int index) {
    if (!hasReward(index) || m_rewards[index].getIsRewardRecieved()) return;
    m_rewards[index].setIsRewardRecieved(true);
    saveRecords();
}

SongData* DailyManager::getChallengeSong(int day) const {
    const auto& songs = SongDataManager::shared()->getSongDataList();
    // Each day moves one song on, and the remainder wraps past the end: with 32 songs, day 0 takes
    // position 30 and day 2 takes position 0. The empty list is caught first, since a remainder by
    // 0 is undefined.
    return songs.empty() ? nullptr : songs[(day + kFirstChallengeSong) % songs.size()];
}
