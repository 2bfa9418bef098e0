#pragma once

#include <array>
#include <vector>

#include "core/zelUIProgressBar.h"
#include "engine/scene/Sprite.h"

/// The bar at the top of the play scene: how far the run has come, with a slot for each star at
/// the place where it is earned.
class GameProgressBar : public engine::Node {
public:
    /// `totalSteps` is the tile count of one pass.
    static GameProgressBar* create(int totalSteps, bool isChallengeMode);
    GameProgressBar(int totalSteps, bool isChallengeMode);
    bool init() override;

    void setCurrentSteps(int steps, bool updateStars);
    /// Without `updateStars` the slots stay as they are, to wait for a star that is in flight.
    void updateProgressView(bool updateStars);
    void showFullStars();
    /// A slot's place in the world; slots count from 0.
    engine::Vec2 getPosByStarGlobal(int slot) const;

    bool getIsChallengeMode() const { return m_isChallengeMode; }
    void setIsChallengeMode(bool challenge) { m_isChallengeMode = challenge; }
    int getTotalSteps() const { return m_totalSteps; }
    void setTotalSteps(int steps) { m_totalSteps = steps; }
    int getStarNum() const { return m_starNum; }
    void setStarNum(int stars) { m_starNum = stars; }
    int getMaxStarNum() const { return m_maxStarNum; }
    void setMaxStarNum(int stars) { m_maxStarNum = stars; }

private:
    /// What marks the end of the fill.
    std::array<engine::Node*, 3> head() const { return {m_point, m_light, m_sparks}; }
    void addHead();
    void addSlots();
    bool isFull() const;
    float fillRatio() const;
    void showFill(float ratio);
    void showFull();
    void hideHead();
    void showStars(int earned);

    bool m_isChallengeMode;
    int m_totalSteps;
    int m_starNum = 0;
    int m_maxStarNum;
    int m_steps = 0;
    zelUIProgressBar* m_fill = nullptr;
    engine::Sprite* m_point = nullptr;
    engine::Sprite* m_light = nullptr;
    engine::Node* m_sparks = nullptr;
    std::vector<engine::Sprite*> m_slots;
};
