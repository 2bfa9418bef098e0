#pragma once

#include <functional>
#include <vector>

#include "base/BasicScene.h"
#include "engine/action/Action.h"
#include "game/GameRewardItems.h"
#include "game/StartSong.h"

namespace engine {
class Text;
}

/// How a score is counted up.
struct CountUpPace {
    int step;
    float interval;

    static CountUpPace forScore(int score);
};

/// The steps that the two result screens are made of: the score counts up, the stars pop in with
/// the diamonds that they earned, a reward card is offered, and then the buttons come. The run
/// itself has been paid already; only the card's bonus is paid here.
class ResultScene : public BasicScene {
public:
    void initData() override;
    void screenAdaptation() override {}
    void onClickKeyBack(engine::KeyCode) override {}

    int getScore() const { return m_score; }
    void setScore(int score) { m_score = score; }
    int getStarsNum() const { return m_stars; }
    void setStarsNum(int stars) { m_stars = stars; }

protected:
    static constexpr const char* kBackground = "game_over_bg.png";
    static constexpr const char* kSheetImage = "OverScene.png";
    /// The backgrounds of the stars start this far below their places.
    static constexpr float kStarRise = 20;

    void onExitTransitionStarted() override;

    void startCountUp();
    void showScore(int score);
    virtual void onScoreCounted() = 0;
    /// Raises the stars' backgrounds and runs `starTick` twice a second from then on.
    void startStars(std::function<void()> starTick);
    /// False when all stars are there, which ends the ticks.
    bool popNextStar();
    void onDiamondLabelAppear();
    void offerCard(GameRewardItems::Callback onWatched);
    /// Static, since the card's video may end after its scene has gone.
    static void payCardBonus(const GameRewardItems* card);
    /// For a button that is transparent.
    static engine::Action buttonEntrance();

    static std::string songTitle();
    void logSettlement() const;
    static void share();
    static void replay(SongStart how);
    static void goHome();

    // The pieces, which a screen builds before it starts the count-up. One that is missing is left
    // out of the show. The backgrounds start hidden.
    engine::Text* m_scoreText = nullptr;
    std::vector<engine::Node*> m_starBgs;
    engine::Node* m_starsNode = nullptr;
    engine::Node* m_diamondBg = nullptr;
    engine::Text* m_diamondText = nullptr;
    engine::Node* m_cardPlace = nullptr;

private:
    void updateGameScore();
    void onStarsAppeared(engine::Node* star);
    void showDiamonds(int diamonds);

    int m_score = 0;
    int m_stars = 0;
    int m_shownScore = 0;
    int m_scoreStep = 0;
    int m_starIndex = 0;
    int m_shownDiamonds = 0;
    GameRewardItems* m_rewardCard = nullptr;
};
