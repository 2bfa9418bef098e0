#pragma once

#include "base/NinePNGBaseDialog.h"
#include "home/SignInManager.h"

/// Shows the seven days of the sign-in cycle and lets the player claim today's. It closes only
/// through the claim; its confirm callback records the sign-in and pays `getRewardVal`.
class SignInDialog : public NinePNGBaseDialog {
public:
    SignInDialog();

    void initView() override;

    /// Today's index in the cycle.
    int getSignInDays() const { return m_signInDays; }
    void setSignInDays(int days) { m_signInDays = days; }
    int getRewardVal() const { return m_rewardVal; }
    void setRewardVal(int diamonds) { m_rewardVal = diamonds; }
    SigninRewardType getSignInRewardType() const { return m_signInRewardType; }
    void setSignInRewardType(SigninRewardType type) { m_signInRewardType = type; }

protected:
    void onExit() override;

private:
    void addTitle();
    void addClaimButton();
    void addDay(int day);
    static void addDayLabels(engine::Node* cell, int day);
    engine::Sprite* createRewardIcon(int day) const;
    static engine::Action getBoxOpeningAni(int box);

    void onClaimBtnClick();
    void showCollectRewardDialog();
    void onReceiveFinished();

    int m_signInDays;
    int m_rewardVal;
    SigninRewardType m_signInRewardType;
    engine::Node* m_todayCell = nullptr;
    engine::Sprite* m_todayIcon = nullptr;
    MySprite* m_claimButton = nullptr;
    /// From the claim until its diamonds have landed.
    bool m_isOwed = false;
};
