#pragma once

#include <functional>

#include "base/NinePNGBaseDialog.h"

/// Flies the stars that the last run added into the top bar, then its event badges into the event
/// button, and removes itself.
class CollectStarsDialog : public NinePNGBaseDialog {
public:
    using FinishCallback = std::function<void(engine::Object* dialog)>;

    static CollectStarsDialog* create(int stars, engine::Vec2 badgePos);
    CollectStarsDialog(int stars, engine::Vec2 badgePos);

    void initView() override;

    int getRewardStars() const { return m_rewardStars; }
    void setRewardStars(int stars) { m_rewardStars = stars; }
    /// Where the badge flies to, in world space.
    engine::Vec2 getBadgePos() const { return m_badgePos; }
    void setBadgePos(engine::Vec2 position) { m_badgePos = position; }
    FinishCallback getFinishCallback() const { return m_finishCallback; }
    void setFinishCallback(FinishCallback callback) { m_finishCallback = std::move(callback); }

private:
    void showStarCollect();
    void onStarAniFinished();
    void showBadgeCollect();
    void flyBadge();
    void floatBadgeCount(int count);
    void onBadgeCollectFinished();

    int m_rewardStars;
    engine::Vec2 m_badgePos;
    FinishCallback m_finishCallback;
};
