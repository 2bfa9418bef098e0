/*
 * Holds plain data for one day, which DailyManager fills for the current month.
 */
#pragma once

/// One day of the daily challenge. Months and days count from 0.
class DailyItemModel {
public:
    int getYear() const { return m_year; }
    void setYear(int year) { m_year = year; }
    int getMonth() const { return m_month; }
    void setMonth(int month) { m_month = month; }
    int getDayOfMonth() const { return m_dayOfMonth; }
    void setDayOfMonth(int day) { m_dayOfMonth = day; }
    int getDayOfWeek() const { return m_dayOfWeek; }
    void setDayOfWeek(int day) { m_dayOfWeek = day; }
    bool getIsFinished() const { return m_isFinished; }
    void setIsFinished(bool finished) { m_isFinished = finished; }

private:
    int m_year = 0;
    // 0 is January and 11 is December, as in std::tm.
    int m_month = 0;
    int m_dayOfMonth = 0;
    int m_dayOfWeek = 0;
    // Setting this neither saves nor counts the day; DailyManager::finishItem does both.
    bool m_isFinished = false;
};
