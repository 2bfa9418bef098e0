/*
 * Promises the reward to GameData when the view is built and delivers it once, either after the
 * last icon has landed or when the dialog leaves the scene. m_isOwed carries that debt from
 * initView to creditOnce. The number of icons is random and independent of the reward count.
 * initView reads the options and the start point, so they must be set before it runs, and the
 * reward count must then stay as it is, or the amount delivered would differ from the amount
 * promised.
 */
#include "home/CollectRewardDialog.h"

#include <utility>
#include <vector>

#include "core/Audio.h"
#include "core/GameData.h"
#include "core/PlatformFunc.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "home/HomeTop.h"
#include "home/HomeTopManager.h"

using namespace engine;

namespace {

constexpr int kFewestDiamonds = 6;
// Must not exceed the nine entries of kScatterOffsets, because takeAny uses one up for each
// diamond.
constexpr int kMostDiamonds = 8;
/// A ring around the start point.
constexpr Vec2 kScatterOffsets[] = {{-140, 100}, {-144, -32}, {-110, -120}, {30, -150}, {144, -86},
                                    {150, 32},   {116, 138},  {30, 156},    {-40, 136}};

// Removes what it returns, so no two diamonds of one flight share an offset. The pool must not be
// empty.
Vec2 takeAny(std::vector<Vec2>& pool) {
    const auto chosen = pool.begin() + randomBelow(static_cast<int>(pool.size()));
    const Vec2 offset = *chosen;
    pool.erase(chosen);
    return offset;
}

}  // namespace

CollectRewardDialog* CollectRewardDialog::create(int count) {
    return make<CollectRewardDialog>(count);
}

CollectRewardDialog::CollectRewardDialog(int count) : m_rewardCount(count) {
    setBgSize({});
}

void CollectRewardDialog::initView() {
    NinePNGBaseDialog::initView();
    // Keeps the option as it is now, so a later setNeedSaveRewardResult cannot deliver diamonds
    // that were never promised.
    m_isOwed = m_needSaveRewardResult;
    if (m_isOwed) GameData::getInstance()->promiseDiamonds(m_rewardCount);
    scatterDiamonds(m_isShowTopDiamond ? dropInTopBar()
                                       : HomeTopManager::getInstance()->getDiamondIconGlobalPos());
    m_mask->setVisible(m_hasBgMarsk);
    scheduleOnce("sound", 0.7f, [this] { onDelayPlaySound(); });
}

Vec2 CollectRewardDialog::dropInTopBar() {
    auto* bar = add(HomeTop::create(), {0, height()});
    bar->setIsClickDisable(true);
    const auto notch = static_cast<float>(PlatformFunc::getInstance()->getTopNotchHeight());
    const Vec2 drop{0, -bar->height() - notch};
    bar->run(moveTo(0.1f, bar->position() + drop));
    // The bar has only begun to move, so the drop is added to the icon's present place. With a
    // notch of 40 the drop is 98 + 40 = 138 points down.
    return bar->getDiamondIconGlobalPos() + drop;
}

void CollectRewardDialog::scatterDiamonds(Vec2 target) {
    std::vector<Vec2> offsets(std::begin(kScatterOffsets), std::end(kScatterOffsets));
    const int count = kFewestDiamonds + randomBelow(kMostDiamonds - kFewestDiamonds + 1);
    for (int i = 0; i < count; ++i) {
        Sprite* diamond = add(Sprite::fromFrame("home_icon_diamind_m.png"), m_initPos);
        diamond->setOpacity(0);
        Action trip = flight(i, takeAny(offsets), target);
        // Starts are staggered and flights last equally long, so the last diamond to start also
        // lands last and may end the dialog.
        if (i == count - 1) {
            trip = sequence(std::move(trip), delay(0.1f), call([this] { onFinished(); }));
        }
        diamond->run(std::move(trip));
    }
}

// An offset of (-140, 100) leads first to (-119, 85), then drifts on by (-28, 20) to 1.05 times
// the offset before the flight to the target.
Action CollectRewardDialog::flight(int index, Vec2 offset, Vec2 target) const {
    return sequence(delay(0.1f * static_cast<float>(index)),
                    together(fadeIn(0.2f), moveTo(0.2f, m_initPos + offset * 0.85f)),
                    moveBy(0.3f, offset * 0.2f), delay(0.03f), moveTo(0.3f, target),
                    fadeOut(0.01f));
}

void CollectRewardDialog::onDelayPlaySound() {
    Audio::getInstance()->playEffect(kSound);
}

// What paid the diamonds out is spent already, so they are owed also when the flight is cut short.
void CollectRewardDialog::onExit() {
    creditOnce();
    NinePNGBaseDialog::onExit();
}

void CollectRewardDialog::creditOnce() {
    // The flag is cleared as it is read, so an onExit that follows onFinished delivers nothing
    // more.
    if (std::exchange(m_isOwed, false)) GameData::getInstance()->deliverDiamonds(m_rewardCount);
}

void CollectRewardDialog::onFinished() {
    creditOnce();
    if (const FinishCallback callback = m_finishCallback) callback(this);
    removeFromParent();
}
