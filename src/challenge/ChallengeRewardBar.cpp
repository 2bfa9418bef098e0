/*
 * Draws the month's progress as a bar with three reward points and keeps it in step with
 * DailyManager. The bar is built first, since the points, day labels and boxes are placed relative
 * to it. After that updateView alone changes what is shown, once at the start and again whenever a
 * day is finished.
 */
#include "challenge/ChallengeRewardBar.h"

#include "challenge/ChallengeRewardItem.h"
#include "core/Notifications.h"
#include "core/Utils.h"
#include "core/zelUIProgressBar.h"
#include "engine/app/NotificationCenter.h"

using namespace engine;

namespace {

// Distances from the bar's left end, in the order of the reward indexes. They are fixed places and
// do not follow from the days that a box takes.
constexpr std::array<float, DailyManager::kRewardCount> kPointDistances{200, 398, 592};
constexpr const char* kPoint = "chal_img_prog_point_bg.png";
constexpr const char* kReachedPoint = "chal_img_prog_point.png";

}  // namespace

ChallengeRewardBar* ChallengeRewardBar::create(Size size) {
    return make<ChallengeRewardBar>(size);
}

ChallengeRewardBar::ChallengeRewardBar(Size size) {
    setSize(size);
}

bool ChallengeRewardBar::init() {
    addProgressBar();
    for (int index = 0; index < DailyManager::kRewardCount; ++index) addReward(index);
    updateView();
    notifications().observe(this, msg::kChallengeFinish, [this](Object*) { updateView(); });
    return true;
}

void ChallengeRewardBar::addProgressBar() {
    m_progress =
        zelUIProgressBar::create("chal_img_progress_front.png", "chal_img_progress_bg.png");
    m_progress->setAnchorPoint(anchor::middle);
    add(m_progress, center());
    add(Sprite::fromFrame("chal_icon_diamond_l.png"), alongBar(0));
}

void ChallengeRewardBar::addReward(int index) {
    // Not null here, because init passes only indexes below kRewardCount.
    DailyRewardModel* reward = DailyManager::getInstance()->getRewardItem(index);
    const Vec2 place = alongBar(kPointDistances[index]);
    m_points[index] = add(Sprite::fromFrame(kPoint), place);
    add(zel_CreateLabel(Int2String(reward->getRewardDays()), 24, true), place, 20);
    m_items[index] = add(ChallengeRewardItem::create(reward), place + Vec2{0, 63}, 1);
}

Vec2 ChallengeRewardBar::alongBar(float distance) const {
    // The bar is anchored at its middle, so half its width leads back to the left end. On a bar
    // 600 wide, distance 200 lies 100 left of the centre.
    return m_progress->position() + Vec2{distance - m_progress->width() / 2, 0};
}

void ChallengeRewardBar::updateView() {
    DailyManager* daily = DailyManager::getInstance();
    // The float factor keeps the division from dropping its fraction: 10 days of 30 give 33.3, not
    // 0.
    m_progress->setPercentage(daily->getTotalFinishDays() * 100.0f / daily->getMaxDaysThisMonth());
    for (int index = 0; index < DailyManager::kRewardCount; ++index) {
        DailyRewardModel* reward = daily->getRewardItem(index);
        m_items[index]->updateReward(reward);
        // A received box keeps its point lit whatever the day count says.
        const bool isReached = reward->getIsRewardRecieved() || daily->isRewardsAvailable(index);
        m_points[index]->setFrame(isReached ? kReachedPoint : kPoint);
    }
}
