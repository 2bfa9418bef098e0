#pragma once

#include "home/YearDay.h"

/// Remembers when and how often the rate prompt was shown, so that it is offered at most twice,
/// at most once a day, and never after the player agreed.
class RateDataMgr {
public:
    static RateDataMgr* getIntance();

    bool shouldShow() const;
    /// Counts a showing today.
    void show();
    /// The player agreed to rate.
    void stopAsking();

    int getShowTimes() const { return m_showTimes; }
    void setShowTimes(int times) { m_showTimes = times; }

private:
    RateDataMgr();

    void saveShowTimes(int times);

    int m_showTimes;
    YearDay m_lastShowing;
};
