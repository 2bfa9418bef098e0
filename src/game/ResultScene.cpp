/*
 * Runs the show of a result screen in stages that the subclass links together. initData has to
 * fetch the score and stars first; startCountUp then ticks the score up and ends in
 * onScoreCounted, where the subclass takes over. startStars repeats a function of the subclass's
 * choice, and popNextStar shows one star per call, with the diamonds following shortly after. The
 * named timers drive the stages, and leaving the scene stops them.
 */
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

// Low scores go up by 1, with a shorter interval the higher they are. From 43 on the step grows
// instead, so that the count takes at most 41 ticks: a score of 100 gives 99 / 41 + 1 = 3, which
// is 34 ticks or about half a second. A score below 1 still gets a tick, since that tick is what
// leads on to onScoreCounted.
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
    ResourceHandler::getInstance()->loadHomePictures();
    m_score = GameData::getInstance()->getScore();
    m_stars = GameData::getInstance()->getStarsNum();
}

void ResultScene::onExitTransitionStarted() {
    // Ends the score and star timers as soon as the scene starts to leave, so that no further star
    // or sound comes during the transition.
    unscheduleAll();
    BasicScene::onExitTransitionStarted();
}

void ResultScene::startCountUp() {
    const CountUpPace pace = CountUpPace::forScore(m_score);
    m_scoreStep = pace.step;
    schedule(kScoreTimer, {.interval = pace.interval}, [this](float) { updateGameScore(); });
}

void ResultScene::updateGameScore() {
    // The last step is cut to land on the exact score: with steps of 3, 99 is followed by 100.
    showScore(std::min(m_shownScore + m_scoreStep, m_score));
    if (m_shownScore < m_score) return;
    unschedule(kScoreTimer);
    onScoreCounted();
}

void ResultScene::showScore(int score) {
    m_shownScore = score;
    if (m_scoreText) m_scoreText->setText(Int2String(score));
}

void ResultScene::startStars(std::function<void()> starTick) {
    for (Node* background : m_starBgs) {
        background->setVisible(true);
        background->run(together(fadeIn(0.2f), moveBy(0.2f, {0, kStarRise})));
    }
    schedule(kStarTimer, {.interval = 0.5f}, [tick = std::move(starTick)](float) { tick(); });
}

bool ResultScene::popNextStar() {
    // Bounded by the stars earned and by the backgrounds there are to put them on. With three
    // stars, the fourth call is the one that stops the timer and returns false; with none, the
    // first does.
    if (!m_starsNode || m_starIndex >= m_stars || m_starIndex >= std::ssize(m_starBgs)) {
        unschedule(kStarTimer);
        return false;
    }
    const Vec2 place = m_starBgs[m_starIndex]->position();
    const int number = ++m_starIndex;
    auto* star = m_starsNode->add(make<AnimStars>(), place, number);
    // The tag carries the star's number to onStarsAppeared, which looks up the diamonds with it
    // and gives the sparks the number below.
    star->setTag(number);
    star->run(sequence(delay(0.2f), call([this, star] { onStarsAppeared(star); })));
    return true;
}

void ResultScene::onStarsAppeared(Node* star) {
    auto* sparks = ResourceHandler::getInstance()->createParticle("particle/over_star.plist");
    star->parent()->add(sparks, star->position(), star->tag() - 1);
    SongDataManager::shared()->playEffect(sounds::kDiamondReward);
    // The table holds totals, not the share of a single star: the fourth star changes the label
    // from +15 to +30.
    showDiamonds(diamondsForStars(star->tag()));
}

void ResultScene::onDiamondLabelAppear() {
    if (!m_diamondBg) return;
    m_diamondBg->setVisible(true);
    m_diamondBg->run(sequence(delay(0.5f), popIn()));
}

void ResultScene::showDiamonds(int diamonds) {
    // Stored even when there is no label, because payCardBonus adds to this amount.
    m_shownDiamonds = diamonds;
    if (!m_diamondText) return;
    m_diamondText->setText(withNumber("+%d", diamonds));
    m_diamondText->run(pulse(1.2f));
}

void ResultScene::offerCard(GameRewardItems::Callback onWatched) {
    if (!m_cardPlace) return;
    // The factor 2^-31 brings a 31-bit random number into the range from 0 up to 1 that
    // drawRewardCard expects.
    m_rewardCard = m_cardPlace->add(drawRewardCard(m_stars, std::rand() * 0x1p-31), {});
    m_rewardCard->setRewardCallback(std::move(onWatched));
    m_rewardCard->setScale(0.01f);
    const auto startIdling = [this] {
        m_rewardCard->startSplashAni(0, 1.0f);
        m_rewardCard->startBreathAni(2.0f);
    };
    m_rewardCard->run(sequence(popIn(), delay(0.5f), call(startIdling)));
}

// Pays first, whichever scene is running, and then updates the label if that scene still shows
// this card. The card is compared by address and not dereferenced. After three stars the label
// goes from +15 to +30.
void ResultScene::payCardBonus(const GameRewardItems* card) {
    SongDataManager::shared()->playEffect(sounds::kDiamondReward);
    GameData::getInstance()->addDiamonds(kCardDiamonds);
    auto* scene = dynamic_cast<ResultScene*>(director().runningScene());
    if (scene && scene->m_rewardCard == card) {
        scene->showDiamonds(scene->m_shownDiamonds + kCardDiamonds);
    }
}

Action ResultScene::buttonEntrance() {
    // Grows past full size to 1.2 while fading in, then settles back to 1.
    return sequence(together(fadeIn(0.15f), scaleTo(0.15f, 1.2f)), scaleTo(1.0f, 1));
}

std::string ResultScene::songTitle() {
    const SongData* song = GameData::getInstance()->getRecord();
    // Without a record the title is empty, so logSettlement can still send its event.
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
    // The result is not needed: if the song is refused, startSong has told the player and this
    // screen stays.
    startSong(GameData::getInstance()->getRecord(), how);
}

void ResultScene::goHome() {
    SdkTools::getInstance()->logFBNullParamEvent("e_click_settlement_home");
    SongDataManager::shared()->playClickEffect();
    director().replaceScene(MainScene::createScene());
}
