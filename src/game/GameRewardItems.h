#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

class MySprite;

/// A result screen's bonus card, anchored at its middle: a tap plays a video, and a watched video
/// hands the card to its owner, who pays. Its kinds are in RewardCards.h.
class GameRewardItems : public engine::Node {
public:
    using Callback = std::function<void(GameRewardItems*)>;

    bool init() override;

    /// An override calls this first and then adds its amount.
    virtual void initView();
    /// What a watched video does.
    virtual void doRewardAni();

    void startBreathAni(float delay);
    void startSplashAni(float delay, float sweepSeconds);

    std::string getBgFileName() const { return m_bgFileName; }
    void setBgFileName(std::string frameName) { m_bgFileName = std::move(frameName); }
    /// It may run after the card's screen has gone; the card is then not running.
    Callback getRewardCallback() const { return m_rewardCallback; }
    void setRewardCallback(Callback callback) { m_rewardCallback = std::move(callback); }
    int getDiamondNum() const { return m_diamondNum; }
    void setDiamondNum(int diamonds) { m_diamondNum = diamonds; }

protected:
    GameRewardItems(std::string frameName, int diamonds);

    void addAmount(float size, engine::Vec2 position, engine::Vec2 anchor);
    void hideCard();

    engine::Node* m_cardSprite = nullptr;

private:
    void onRewardClick();
    void onRewardAdViewed();

    MySprite* m_cardButton = nullptr;
    std::string m_bgFileName;
    Callback m_rewardCallback;
    int m_diamondNum;
};
