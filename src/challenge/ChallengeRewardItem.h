#pragma once

#include <string>

#include "challenge/DailyRewardModel.h"
#include "engine/scene/Sprite.h"

/// For a sprite: the opening of the box with that number, from 1 to 3.
engine::Action getBoxOpeningAni2(int boxNumber);

/// One of the month's reward boxes. A tap opens it once enough days are finished, and until then
/// tells what is inside.
class ChallengeRewardItem : public engine::Node {
public:
    /// The model is not owned. Without one the box is blank and ignores taps.
    static ChallengeRewardItem* create(DailyRewardModel* model);

    explicit ChallengeRewardItem(DailyRewardModel* model);

    bool init() override;
    void updateView();
    void updateReward(DailyRewardModel* model);

    DailyRewardModel* getRewardItemModel() const { return m_model; }
    void setRewardItemModel(DailyRewardModel* model) { m_model = model; }

protected:
    void onExit() override;

private:
    void addBox();
    void addTip();
    bool isAvailable() const;
    void stopBox();
    void showTip();
    void flyDiamonds();
    void onClickCallback();
    void onReceiveFinished();

    DailyRewardModel* m_model;
    engine::Sprite* m_box = nullptr;
    engine::Sprite* m_tip = nullptr;
    /// From the tap on; the box counts as received only when its diamonds have landed.
    bool m_isOpened = false;
};
