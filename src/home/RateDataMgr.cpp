/*
 * Keeps a count of showings and the date of the last one in memory and writes both through to the
 * user store. The single instance loads them when it is first asked for.
 */
#include "home/RateDataMgr.h"

#include <vector>

#include "core/UDManager.h"
#include "core/Utils.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kTimesKey = "rate_times";
constexpr const char* kDateKey = "rate_date";
constexpr int kMostShowings = 2;

}  // namespace

RateDataMgr* RateDataMgr::getIntance() {
    static auto* instance = new RateDataMgr;
    return instance;
}

RateDataMgr::RateDataMgr() : m_showTimes(UDManager::getInstance()->getUserIntValue(kTimesKey, 0)) {
    const std::vector<int> date = UDManager::getInstance()->getUserNumbers(kDateKey);
    // With fewer than two stored numbers the date keeps its default value.
    if (date.size() >= 2) m_lastShowing = {date[0], date[1]};
}

bool RateDataMgr::shouldShow() const {
    return m_showTimes < kMostShowings && m_lastShowing != YearDay::today();
}

void RateDataMgr::show() {
    saveShowTimes(changedCount(m_showTimes, 1));
    m_lastShowing = YearDay::today();
    UDManager::getInstance()->setUserStringValue(
        kDateKey, engine::format("%d,%d", m_lastShowing.year, m_lastShowing.day));
}

// Raising the count to the limit makes shouldShow false from then on, without a separate flag.
void RateDataMgr::stopAsking() {
    saveShowTimes(kMostShowings);
}

void RateDataMgr::saveShowTimes(int times) {
    setShowTimes(times);
    UDManager::getInstance()->setUserIntValue(kTimesKey, times);
}
