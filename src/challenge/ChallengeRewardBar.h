#pragma once

#include <array>

#include "challenge/DailyManager.h"
#include "engine/scene/Sprite.h"

class ChallengeRewardItem;
class zelUIProgressBar;

/// The month's finished days as a bar, with a reward box above each of its three points.
class ChallengeRewardBar : public engine::Node {
public:
    static ChallengeRewardBar* create(engine::Size size);

    explicit ChallengeRewardBar(engine::Size size);

    bool init() override;
    void updateView();

private:
    void addProgressBar();
    void addReward(int index);
    /// The point on the progress bar that lies `distance` from its left end.
    engine::Vec2 alongBar(float distance) const;

    zelUIProgressBar* m_progress = nullptr;
    std::array<engine::Sprite*, DailyManager::kRewardCount> m_points{};
    std::array<ChallengeRewardItem*, DailyManager::kRewardCount> m_items{};
};
