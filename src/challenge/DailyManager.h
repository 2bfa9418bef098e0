#pragma once

#include <array>
#include <compare>
#include <string>

#include "challenge/DailyItemModel.h"
#include "challenge/DailyRewardModel.h"

class SongData;

/// The daily challenge of the month in which the app was started: its finished days, the selected
/// day and the reward boxes. Months and days count from 0.
class DailyManager {
public:
    static constexpr int kRewardCount = 3;

    struct Date {
        int year = 0;
        int month = 0;
        int day = 0;

        auto operator<=>(const Date&) const = default;
    };

    static DailyManager* getInstance();
    /// Reads today's date and the month's record.
    DailyManager();
    ~DailyManager();

    bool isItemFinished(int day) const;
    /// Saves a newly finished day and posts `msg::kChallengeFinish`.
    void finishItem(int day);
    /// Whether that day of this month lies on or after the app's first start.
    bool isChallengeItemLargerThanAppStartDate(int day) const;

    /// Null for an index that no box has.
    DailyRewardModel* getRewardItem(int index);
    /// Whether enough days are finished, received or not.
    bool isRewardsAvailable(int index) const;
    /// Marks the box; the caller credits its diamonds.
    void recieveReward(int index);
    void saveRecords() const;

    /// Null when the catalogue is empty.
    SongData* getChallengeSong(int day) const;
    SongData* getChallengeSongToday() const { return getChallengeSong(m_currentMonthDay); }

    int getYear() const { return m_year; }
    void setYear(int year) { m_year = year; }
    int getMonth() const { return m_month; }
    void setMonth(int month) { m_month = month; }
    /// 0 is Sunday.
    int getWeekOfFirstDay() const { return m_weekOfFirstDay; }
    void setWeekOfFirstDay(int weekday) { m_weekOfFirstDay = weekday; }
    int getMaxDaysThisMonth() const { return m_maxDaysThisMonth; }
    void setMaxDaysThisMonth(int days) { m_maxDaysThisMonth = days; }
    int getTotalFinishDays() const { return m_totalFinishDays; }
    void setTotalFinishDays(int days) { m_totalFinishDays = days; }
    int getCurrentMonthDay() const { return m_currentMonthDay; }
    void setCurrentMonthDay(int day) { m_currentMonthDay = day; }
    int getSelectMonthDay() const { return m_selectMonthDay; }
    void setSelectMonthDay(int day) { m_selectMonthDay = day; }
    Date getAppFirstStartDate() const { return m_appFirstStartDate; }
    void setAppFirstStartDate(Date date) { m_appFirstStartDate = date; }

private:
    void readToday();
    void layOutMonth();
    void readRecords();
    void readAppStartDate();
    void onDelaySaveAppStartDate();
    std::string recordKey() const;
    bool hasDay(int day) const { return day >= 0 && day < m_maxDaysThisMonth; }
    static bool hasReward(int index) { return index >= 0 && index < kRewardCount; }

    int m_year = 0;
    int m_month = 0;
    int m_weekOfFirstDay = 0;
    int m_maxDaysThisMonth = 0;
    int m_totalFinishDays = 0;
    int m_currentMonthDay = 0;
    int m_selectMonthDay = 0;
    Date m_appFirstStartDate;
    std::array<DailyRewardModel, kRewardCount> m_rewards;
    std::array<DailyItemModel, 31> m_days;
};
