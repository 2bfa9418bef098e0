/*
 * Shows a bonus card that pays out after a video. initView lays the card's picture in an empty
 * button of the same size, and a tap on it starts the video. Once that has been watched,
 * doRewardAni runs the owner's callback and then hides the button, and with it the picture and its
 * amount.
 */
#include "game/GameRewardItems.h"

#include "core/Animations.h"
#include "core/MySprite.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "engine/scene/Sprite.h"
#include "platform/RewardedVideo.h"

using namespace engine;

GameRewardItems::GameRewardItems(std::string frameName, int diamonds)
    : m_bgFileName(std::move(frameName)), m_diamondNum(diamonds) {}

bool GameRewardItems::init() {
    initView();
    return true;
}

void GameRewardItems::initView() {
    m_cardSprite = Sprite::fromFrame(m_bgFileName);
    // The size comes first, because the button's press area and both centres are taken from it.
    setSize(m_cardSprite->size());
    setAnchorPoint(anchor::middle);
    m_cardButton =
        add(MySprite::createEmpty(size(), [this](MySprite*) { onRewardClick(); }), center());
    m_cardButton->add(m_cardSprite, center());
}

void GameRewardItems::addAmount(float size, Vec2 position, Vec2 anchor) {
    addLabel(m_cardSprite, withNumber("+%d", m_diamondNum), size, position, colors::white, anchor);
}

// The whole card breathes, since a press stops its button's actions for good.
void GameRewardItems::startBreathAni(float delay) {
    constexpr int kBreathTag = 1;
    // A second call restarts the breathing instead of laying another on top.
    stopAction(kBreathTag);
    run(breathe({.waitBefore = delay, .high = 1.05f, .waitAfter = 0.8f}), kBreathTag);
}

void GameRewardItems::startSplashAni(float delay, float sweepSeconds) {
    UITools::createSlashOnNode(m_cardButton, m_bgFileName, "common_img_flash.png", sweepSeconds,
                               0.01f, true, 2.0f, delay);
}

void GameRewardItems::onRewardClick() {
    // The reference keeps the card alive until the video has ended, even if its screen is gone by
    // then.
    showRewardedVideo([self = Ref(this)] { self->onRewardAdViewed(); });
}

void GameRewardItems::onRewardAdViewed() {
    doRewardAni();
    logVideoReward(VideoReward::Diamond);
}

void GameRewardItems::doRewardAni() {
    if (m_rewardCallback) m_rewardCallback(this);
    hideCard();
}

void GameRewardItems::hideCard() {
    m_cardButton->setVisible(false);
}
