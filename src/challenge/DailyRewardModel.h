#pragma once

/// One of a month's reward boxes in the daily challenge.
class DailyRewardModel {
public:
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    int getRewardDiamondCount() const { return m_rewardDiamondCount; }
    void setRewardDiamondCount(int diamonds) { m_rewardDiamondCount = diamonds; }
    /// The finished days that it takes.
    int getRewardDays() const { return m_rewardDays; }
    void setRewardDays(int days) { m_rewardDays = days; }
    bool getIsRewardRecieved() const { return m_isRewardRecieved; }
    void setIsRewardRecieved(bool received) { m_isRewardRecieved = received; }

private:
    int m_index = 0;
    int m_rewardDiamondCount = 0;
    int m_rewardDays = 0;
    bool m_isRewardRecieved = false;
};
