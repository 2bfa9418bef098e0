#pragma once

#include <array>
#include <optional>

#include "home/YearDay.h"

/// Every kind pays in diamonds; a gift box hides how many.
enum class SigninRewardType { Diamonds = 0, GiftBox = 2 };

/// The daily sign-in: how many days were claimed, which was the last, and what each day of the
/// cycle pays. It also records on which of its first thirty days the app was used.
class SignInManager {
public:
    static constexpr int kCycleDays = 7;

    static SignInManager* getInstance();

    bool hasSignInToday() const;
    /// Records today's claim; the caller pays the reward.
    void signIn();
    void activeToday();

    /// Today's index in the cycle, which a missed day does not reset.
    int getContinuousSignInDays() const { return m_loginDays % kCycleDays; }
    SigninRewardType getTodaySignInRewardType() const { return getSignInRewardType(m_loginDays); }
    int getTodaySignInRewardVal() const { return getSignInRewardVal(m_loginDays); }
    static SigninRewardType getSignInRewardType(int day);
    static int getSignInRewardVal(int day);

    bool getIsSignInIgnore() const { return m_isSignInIgnore; }
    void setIsSignInIgnore(bool ignores) { m_isSignInIgnore = ignores; }

private:
    SignInManager();

    void readLatestSignIn();
    void readActivity();
    void saveActivity() const;

    int m_loginDays;
    YearDay m_latest;
    std::optional<YearDay> m_firstActivity;
    std::array<bool, 30> m_activeDays{};
    bool m_isSignInIgnore = false;
};
