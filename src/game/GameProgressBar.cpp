/*
 * Turns a count of played tiles into a fill, a marker at its end and lit star slots.
 * setCurrentSteps stores the count, and updateProgressView works out the stars and then shows
 * either a full bar without the marker or a partial fill with it. A normal run is full after two
 * passes of the song, a challenge run after one. The pieces are made in init, which must run
 * before the bar is updated.
 */
#include "game/GameProgressBar.h"

#include <algorithm>

#include "core/ResourceHandler.h"
#include "core/Utils.h"
#include "song/SongData.h"

using namespace engine;

namespace {

/// Of a normal run's bar.
constexpr float kFirstPassShare = 0.6f;

std::string slotFrame(bool isEarned) {
    return withNumber("game_progress_img_star_%d.png", isEarned);
}

}  // namespace

GameProgressBar* GameProgressBar::create(int totalSteps, bool isChallengeMode) {
    return make<GameProgressBar>(totalSteps, isChallengeMode);
}

GameProgressBar::GameProgressBar(int totalSteps, bool isChallengeMode)
    : m_isChallengeMode(isChallengeMode),
      m_totalSteps(totalSteps),
      m_maxStarNum(isChallengeMode ? kOnePassStars : kMaxStars) {}

bool GameProgressBar::init() {
    m_fill = zelUIProgressBar::create("game_progress_img_front.png", "game_progress_img_bg.png");
    setSize({m_fill->width(), 100});
    add(m_fill, center());
    addHead();
    addSlots();
    return true;
}

void GameProgressBar::addHead() {
    const Vec2 start = size().at(anchor::left);
    m_point = add(Sprite::fromFrame("game_progress_img_point.png"), start);
    m_point->setAnchorPoint(anchor::right);
    m_light = add(Sprite::fromFrame("game_progress_img_light.png"), start);
    // Behind the bar, whose pictures are then drawn in one batch.
    m_sparks = add(make<Node>(), start, -1);
    m_sparks->addChild(
        ResourceHandler::getInstance()->createParticle("particle/game_progress_dot.plist"));
    hideHead();
}

void GameProgressBar::addSlots() {
    for (int slot = 1; slot <= m_maxStarNum; ++slot) {
        // The slots split the width evenly and the last one sits on the right edge: 3 slots on a
        // width of 600 stand at 200, 400 and 600.
        const Vec2 position{width() * slot / m_maxStarNum, 0.55f * height()};
        m_slots.push_back(add(Sprite::fromFrame(slotFrame(false)), position, 1));
    }
}

void GameProgressBar::setCurrentSteps(int steps, bool updateStars) {
    m_steps = steps;
    updateProgressView(updateStars);
}

void GameProgressBar::updateProgressView(bool updateStars) {
    // The number is renewed even when the slots are not, so getStarNum can be ahead of what is on
    // screen.
    m_starNum = starsForTiles(m_steps, m_totalSteps);
    if (isFull()) {
        showFull();
    } else {
        showFill(fillRatio());
    }
    if (updateStars) showStars(m_starNum);
}

void GameProgressBar::showFullStars() {
    showFull();
    showStars(m_maxStarNum);
}

Vec2 GameProgressBar::getPosByStarGlobal(int slot) const {
    // A negative slot counts as 0 and one past the end wraps round: with 3 slots, slot 3 gives the
    // first.
    return m_slots[std::max(slot, 0) % m_slots.size()]->worldPosition();
}

bool GameProgressBar::isFull() const {
    return m_steps >= (m_isChallengeMode ? 1 : 2) * m_totalSteps;
}

float GameProgressBar::fillRatio() const {
    if (m_steps < 1) return 0;
    const float passes = static_cast<float>(m_steps) / m_totalSteps;
    if (m_isChallengeMode) return passes;
    if (passes < 1) return kFirstPassShare * passes;
    // With 100 tiles in a pass, 50 steps fill 0.3, 100 fill 0.6 and 150 fill 0.8.
    return kFirstPassShare + (1 - kFirstPassShare) * (passes - 1);
}

void GameProgressBar::showFill(float ratio) {
    const float x = ratio * width();
    m_fill->setPercentage(ratio * 100);
    for (Node* part : head()) {
        part->setVisible(part != m_point || ratio > 0);
        part->setX(x);
    }
    // The point hangs to the left of the fill's end, so on a shorter fill it is squeezed to fit:
    // 10 of 40 gives a scale of 0.25.
    m_point->setScaleX(x < m_point->width() ? x / m_point->width() : 1);
}

void GameProgressBar::showFull() {
    m_fill->setPercentage(100);
    hideHead();
}

void GameProgressBar::hideHead() {
    for (Node* part : head()) part->setVisible(false);
}

void GameProgressBar::showStars(int earned) {
    for (int index = 0; Sprite * slot : m_slots) slot->setFrame(slotFrame(index++ < earned));
}
