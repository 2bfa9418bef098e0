#pragma once

#include "base/BaseDialog.h"

enum class LotteryRewardType { Diamonds = 0, GiftBox = 1 };

/// A ring of eight prizes with one spin for each opening. It pays the prize itself and then closes.
class LotteryDialog : public BaseDialog {
public:
    using RewardCallback = std::function<void(LotteryDialog*)>;

    static LotteryDialog* create();

    LotteryDialog();
    ~LotteryDialog() override;

    void initView() override;

    /// Runs after the prize has been paid.
    RewardCallback getLotteryRewardCallback() const { return m_onRewarded; }
    void setLotteryRewardCallback(RewardCallback callback) { m_onRewarded = std::move(callback); }

private:
    RewardCallback m_onRewarded;
};
