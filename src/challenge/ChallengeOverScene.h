/*
 * Declares the result screen of a daily challenge as a ResultScene that overrides the base's
 * loading, transition and score hooks and builds its own parts in private steps. Its button
 * handlers are static functions that hand over to payCardBonus, share, replay and goHome.
 */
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
    void onScoreCounted() override;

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
    void onStarsAppear();
    void onStarsAppearing();
    void onDiamondRewardAppear();
    void onButtonsBarAppear();
    // `onClick` is a plain function pointer, so a handler has to be static, as the four below are,
    // or a lambda without captures; it gets no scene to work on.
    void addButton(const std::string& frameName, float offsetX, void (*onClick)());

    static void onVideoRewarded(GameRewardItems* card) { payCardBonus(card); }
    static void onShareClick() { share(); }
    static void onReplayClick() { replay(SongStart::DailyChallenge); }
    static void onHomeClick() { goHome(); }
};
