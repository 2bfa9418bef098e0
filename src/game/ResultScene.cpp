#include "game/ResultScene.h"

#include <cstdlib>

#include "core/Animations.h"
#include "core/CStrinCfg.h"
#include "core/GameData.h"
#include "core/PlatformFunc.h"
#include "core/ResourceHandler.h"
#include "core/Sounds.h"
#include "core/Utils.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/AnimStars.h"
#include "game/RewardCards.h"
#include "game/Rewards.h"
#include "home/MainScene.h"
#include "platform/SdkTools.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr const char* kScoreTimer = "score";
constexpr const char* kStarTimer = "stars";

}  // namespace

CountUpPace CountUpPace::forScore(int score) {
    constexpr int kMostSteps = 41;
    if (score < 1) return {1, 0.3f};
    if (score < 5) return {1, 0.1f};
    if (score < 10) return {1, 0.04f};
    if (score < 20) return {1, 0.02f};
    if (score < 41) return {1, 0.015f};
    if (score < 43) return {1, 0.016f};
    return {(score - 1) / kMostSteps + 1, 0.016f};
}

void ResultScene::initData() {
    m_score = GameData::getInstance()->getScore();
    m_stars = GameData::getInstance()->getStarsNum();
}

void ResultScene::onExitTransitionStarted() {
    unscheduleAll();
    BasicScene::onExitTransitionStarted();
}

void ResultScene::startCountUp() {
    const CountUpPace pace = CountUpPace::forScore(m_score);
    schedule(kScoreTimer, {.interval = pace.interval},
             [this, pace](float) { updateGameScore(pace.step); });
}

void ResultScene::updateGameScore(int step) {
    showScore(std::min(m_shownScore + step, m_score));
    if (m_shownScore < m_score) return;
    unschedule(kScoreTimer);
    onScoreCounted();
}

void ResultScene::showScore(int score) {
    m_shownScore = score;
    if (m_scoreText) m_scoreText->setText(Int2String(score));
}

void ResultScene::onScoreCounted() {
    showGameStars();
    onDiamondLabelAppear();
}

void ResultScene::showGameStars() {
    for (Node* background : m_starBgs) {
        background->setVisible(true);
        background->run(together(fadeIn(0.2f), moveBy(0.2f, {0, kStarRise})));
    }
    schedule(kStarTimer, {.interval = 0.5f}, [this](float) { updateGameStar(); });
}

void ResultScene::updateGameStar() {
    if (m_starIndex >= m_stars || m_starIndex >= std::ssize(m_starBgs)) {
        unschedule(kStarTimer);
        return onDiamondRewardAppear();
    }
    const Node* background = m_starBgs[m_starIndex];
    const int number = ++m_starIndex;
    auto* star = background->parent()->add(make<AnimStars>(), background->position(), number);
    star->setTag(number);
    star->run(sequence(delay(0.2f), call([this, star] { onStarsAppeared(star); })));
}

void ResultScene::onStarsAppeared(Node* star) {
    auto* sparks = ResourceHandler::getInstance()->createParticle("particle/over_star.plist");
    star->parent()->add(sparks, star->position(), star->tag() - 1);
    SongDataManager::shared()->playEffect(sounds::kDiamondReward);
    showDiamonds(diamondsForStars(star->tag()));
}

void ResultScene::onDiamondLabelAppear() {
    if (!m_diamondBg) return;
    m_diamondBg->setVisible(true);
    m_diamondBg->run(sequence(delay(0.5f), popIn()));
}

void ResultScene::showDiamonds(int diamonds) {
    m_shownDiamonds = diamonds;
    if (!m_diamondText) return;
    m_diamondText->setText(withNumber("+%d", diamonds));
    m_diamondText->run(pulse(1.2f));
}

void ResultScene::onDiamondRewardAppear() {
    scheduleOnce("buttons", 1.0f, [this] { onButtonsBarAppear(); });
    if (!m_cardPlace) return;
    GameRewardItems* card = m_cardPlace->add(drawCard(), {});
    card->setScale(0.01f);
    card->run(sequence(popIn(), delay(0.5f), call([card] {
                           card->startSplashAni(0, 1.0f);
                           card->startBreathAni(2.0f);
                       })));
}

GameRewardItems* ResultScene::drawCard() {
    GameRewardItems* card = drawRewardCard(m_stars, std::rand() * 0x1p-31);
    card->setRewardCallback([this](const GameRewardItems* watched) {
        SongDataManager::shared()->playEffect(sounds::kDiamondReward);
        GameData::getInstance()->addDiamonds(kCardDiamonds);
        // The card can outlive this scene, but it cannot run without it.
        if (watched->isRunning()) showDiamonds(m_shownDiamonds + kCardDiamonds);
    });
    return card;
}

Action ResultScene::buttonEntrance() {
    return sequence(together(fadeIn(0.15f), scaleTo(0.15f, 1.2f)), scaleTo(1.0f, 1));
}

std::string ResultScene::songTitle() {
    const SongData* song = GameData::getInstance()->getRecord();
    return song ? song->getTitle() : "";
}

void ResultScene::logSettlement() const {
    const SdkTools* sdk = SdkTools::getInstance();
    const int badges = GameData::getInstance()->getGameBadgeNum();
    if (badges > 0) sdk->logFBParamsEvent("e_game_medal_play", {{"Number", badges}});
    sdk->logFBParamsEvent("e_page_settlement", {{"Songname", songTitle()}, {"Star", m_stars}});
}

void ResultScene::share() {
    PlatformFunc::shareText(localized("share_google"));
}

// The song of the run, which after a preview is no longer the catalogue's current one.
void ResultScene::replay(SongStart how) {
    SdkTools::getInstance()->logFBNullParamEvent("e_click_settlement_replay");
    SongDataManager::shared()->playEffect(kStartSongSound);
    startSong(GameData::getInstance()->getRecord(), how);
}

void ResultScene::goHome() {
    SdkTools::getInstance()->logFBNullParamEvent("e_click_settlement_home");
    SongDataManager::shared()->playClickEffect();
    director().replaceScene(MainScene::createScene());
}
