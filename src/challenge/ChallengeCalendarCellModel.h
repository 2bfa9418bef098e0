/*
 * Holds the state of one calendar day as plain values. The setters redraw nothing, so whoever
 * changes a model must also call its cell's updateView.
 */
#pragma once

/// What the calendar shows of one day. Days count from 0.
class ChallengeCalendarCellModel {
public:
    bool getIsAvailable() const { return m_isAvailable; }
    void setIsAvailable(bool available) { m_isAvailable = available; }
    bool getIsFinished() const { return m_isFinished; }
    void setIsFinished(bool finished) { m_isFinished = finished; }
    bool getIsSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }
    int getMonthDay() const { return m_monthDay; }
    void setMonthDay(int day) { m_monthDay = day; }

private:
    // While false, the day can't be played, whatever its date.
    bool m_isAvailable = false;
    bool m_isFinished = false;
    bool m_isSelected = false;
    // The cell prints this plus one, so 0 appears as 1.
    int m_monthDay = 0;
};
