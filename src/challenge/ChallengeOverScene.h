#pragma once

#include "game/ResultScene.h"

/// The result screen of a daily challenge, which is won with three stars.
class ChallengeOverScene : public ResultScene {
public:
    static ChallengeOverScene* createScene();

    void initData() override;
    void initRes() override;

protected:
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;
    void onButtonsBarAppear() override;

private:
    void addBackground();
    void addTitle();
    void addStarPlaces();
    void addDiamondLabel();
    engine::Node* addVerdict(const std::string& icon, const std::string& key, float textSize,
                             float textY);
    void showSuccess();
    void showFailure();
    void initScoreView();
    void addButton(const std::string& frameName, float offsetX, void (*onClick)());
};
