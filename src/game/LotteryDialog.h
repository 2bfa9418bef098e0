/*
 * Holds the state of the lottery dialog: a LotterySpin that tells which block of the ring is lit,
 * sprite pointers for the blocks and their icons, two groups of lights, and the prize. The card
 * that opens the dialog sets the callback before it shows it. The callback gets the dialog itself,
 * so it can read the prize's type and value there.
 */
#pragma once

#include <array>
#include <vector>

#include "base/BaseDialog.h"
#include "game/LotterySpin.h"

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
    RewardCallback getLotteryRewardCallback() const { return m_lotteryRewardCallback; }
    void setLotteryRewardCallback(RewardCallback callback) {
        // There is one slot, so a second call replaces the earlier callback.
        m_lotteryRewardCallback = std::move(callback);
    }
    // The prize, once the spin has ended.
    LotteryRewardType getRewardedType() const { return m_rewardedType; }
    void setRewardedType(LotteryRewardType type) { m_rewardedType = type; }
    int getRewardVal() const { return m_rewardVal; }
    void setRewardVal(int diamonds) { m_rewardVal = diamonds; }

protected:
    void onExit() override;

private:
    void placeCloseButton();
    void addBoard();
    void addBlock(int index);
    void addSpinButton();
    void addLights();
    void onBGFlashing();

    void onLottryStartCallback();
    void onLotterying();
    void highlight(int block);
    void win(int block);
    void payOut(int block);
    void onLotteryRewardCallback();

    RewardCallback m_lotteryRewardCallback;
    LotteryRewardType m_rewardedType = LotteryRewardType::Diamonds;
    int m_rewardVal = 0;
    std::size_t m_flashCount = 0;
    // Built from two zeros, which means 16 steps from block 0 and a stop on block 0 again, unless
    // another spin is assigned.
    LotterySpin m_spin;

    MySprite* m_spinButton = nullptr;
    std::array<engine::Sprite*, LotterySpin::kBlockCount> m_blocks{};
    std::array<engine::Sprite*, LotterySpin::kBlockCount> m_blockIcons{};
    std::vector<engine::Sprite*> m_lightsA;
    std::vector<engine::Sprite*> m_lightsB;
};
