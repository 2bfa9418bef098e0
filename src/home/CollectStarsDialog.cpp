/*
 * Runs its stages as a chain in which the last action of one starts the next: stars, badge,
 * finish. A stage with nothing to show is skipped. The amounts are only displayed here; no balance
 * is changed. The finish calls the callback, posts the message that makes HomeTab play its burst,
 * and then removes the dialog.
 */
#include "home/CollectStarsDialog.h"

#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/Sounds.h"
#include "core/UIHelpers.h"
#include "core/Utils.h"
#include "engine/action/Actions.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Log.h"
#include "event/EventArt.h"
#include "home/HomeTopManager.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

Action land() {
    return sequence(call([] { SongDataManager::shared()->playEffect(sounds::kDiamondReward); }),
                    fadeOut(0.01f));
}

Action appearAndWait() {
    return sequence(scaleTo(0.15f, 1.2f), scaleTo(0.15f, 1), delay(0.5f));
}

}  // namespace

CollectStarsDialog* CollectStarsDialog::create(int stars, Vec2 badgePos) {
    return make<CollectStarsDialog>(stars, badgePos);
}

CollectStarsDialog::CollectStarsDialog(int stars, Vec2 badgePos)
    : m_rewardStars(stars), m_badgePos(badgePos) {
    setBgSize({});
}

void CollectStarsDialog::initView() {
    NinePNGBaseDialog::initView();
    if (m_rewardStars > 0) {
        showStarCollect();
    } else {
        showBadgeCollect();
    }
}

void CollectStarsDialog::showStarCollect() {
    const Vec2 target = HomeTopManager::getInstance()->getStarIconGlobalPos();
    // Centres the row on the middle of the dialog: three stars stand at -100, 0 and 100 points
    // from it.
    const Vec2 first = PerVec2(0.5f, 0.55f) - Vec2{50.0f * (m_rewardStars - 1), 0};
    for (int i = 0; i < m_rewardStars; ++i) {
        Sprite* star = add(Sprite::fromFrame("home_img_star.png"), first + Vec2{100.0f * i, 0});
        star->setVisible(false);
        star->setScale(0.01f);
        // Each star waits 0.1 seconds longer than the one before, hidden until its turn; the third
        // appears after 0.3 seconds.
        Action trip = sequence(delay(0.1f + 0.1f * i), show(), scaleTo(0.15f, 1), delay(0.8f),
                               together(moveTo(0.3f, target), scaleTo(0.3f, 0.75f)), land());
        // Only the last star leads on to the badge, since it starts last and its flight is as long
        // as the others'.
        if (i == m_rewardStars - 1) {
            trip = sequence(std::move(trip), call([this] { onStarAniFinished(); }));
        }
        star->run(std::move(trip));
    }
}

void CollectStarsDialog::onStarAniFinished() {
    showBadgeCollect();
}

void CollectStarsDialog::showBadgeCollect() {
    const int badges = GameData::getInstance()->getGameBadgeNum();
    // Without stars or badges the dialog finishes and removes itself while initView is still
    // running, so the finish callback must be set before that.
    if (badges < 1) return onBadgeCollectFinished();
    flyBadge();
    floatBadgeCount(badges);
}

void CollectStarsDialog::flyBadge() {
    const Vec2 start = m_badgePos + Vec2{140, 0};
    const Vec2 rise{0, 100};
    Sprite* badge = add(createEventSprite("home_top_icon_badge.png"), start);
    badge->setScale(0);
    // The two control points lie 100 points above the start and the end, which bends the path into
    // an arch.
    badge->run(
        sequence(appearAndWait(),
                 together(curveTo(0.4f, start + rise, m_badgePos + rise, m_badgePos, Ease::SineIn),
                          scaleTo(0.4f, 0.5f)),
                 land(), call([this] { onBadgeCollectFinished(); })));
}

void CollectStarsDialog::floatBadgeCount(int count) {
    Label* label = addLabel(this, format("+%d", count), 40, m_badgePos + Vec2{175, -20},
                            Hex2Color3B("FFFF4B"), anchor::left);
    label->setScale(0);
    // Pops up 0.15 seconds after the badge and fades where it stands, without following it to the
    // button.
    label->run(
        sequence(delay(0.15f), appearAndWait(), together(moveBy(0.3f, {0, 20}), fadeOut(0.3f))));
}

void CollectStarsDialog::onBadgeCollectFinished() {
    if (const FinishCallback callback = m_finishCallback) callback(this);
    notifications().post(msg::kBadgeCollectAni);
    removeFromParent();
}
