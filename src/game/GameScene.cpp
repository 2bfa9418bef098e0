/*
 * Runs one play of the current song, from building the screen to handing over to the results
 * scene. `initData` picks the song and `initRes` builds on it, placing the progress bar before the
 * labels that hang below it. The board then drives the run through four callbacks, which copy its
 * score and played tiles into the scene's own fields. A run that stops early may be revived;
 * otherwise `gameOver` settles it once, paying diamonds, saving a record and publishing the
 * outcome in `GameData`, before `onGameOverCallback` switches the scene.
 */
#include "game/GameScene.h"

#include <algorithm>
#include <cmath>

#include "challenge/ChallengeOverScene.h"
#include "challenge/DailyManager.h"
#include "core/Animations.h"
#include "core/CStrinCfg.h"
#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/PlatformFunc.h"
#include "core/ResourceHandler.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Log.h"
#include "event/EventArt.h"
#include "game/GameProgressBar.h"
#include "game/GameReliveDialog.h"
#include "game/GameRewardScene.h"
#include "game/Rewards.h"
#include "game/TilesView.h"
#include "home/HomeTopManager.h"
#include "platform/AchieveManager.h"
#include "platform/SdkTools.h"
#include "song/SongDataManager.h"
#include "song/ThemeManager.h"

using namespace engine;

namespace {

constexpr int kLoggedGames = 10;
constexpr int kMostBadges = 50;
/// From the progress bar down to the score and the badge counter.
constexpr float kCounterDrop = 75;

bool isChallenge() {
    return SongDataManager::shared()->getIsCurrentDailyChallenge();
}

// Gives 12 badges per 100 tiles, rounded up and capped: 110 tiles make 13.2 and so 14 badges, and
// from 409 tiles on the result stays at 50. Without a running event it is 0.
int badgeQuota(int tilesCount) {
    if (!GameData::getInstance()->isEventActive()) return 0;
    return std::min(kMostBadges, static_cast<int>(std::ceil(2 * (tilesCount * 0.06))));
}

void countGame() {
    auto* data = GameData::getInstance();
    if (data->getGameCount() >= kLoggedGames) return;
    data->updateGameCount(1);
    // The count is read again after the update, so that the event's name includes the game being
    // counted now.
    SdkTools::getInstance()->logFBNullParamEvent(format("e_game_time_%d", data->getGameCount()));
}

// The mask belongs to the new scene, not the old one. It starts partly transparent, at 180 of 255,
// and removes itself after 0.3 seconds.
void fadeInFromDark(Scene* scene) {
    auto* mask = create_9scale_mask(scene);
    mask->setColor(colors::black);
    mask->setSize(windowSize());
    mask->setPosition(PerVec2Center());
    mask->setOpacity(180);
    mask->setZOrder(zorder::kSceneDialog);
    mask->run(sequence(fadeOut(0.3f), removeSelf()));
}

}  // namespace

GameScene* GameScene::createScene() {
    return make<GameScene>();
}

void GameScene::onEnterTransitionFinished() {
    BasicScene::onEnterTransitionFinished();
    SdkTools::getInstance()->setBannerAdVisible(false);
    SdkTools::getInstance()->setCanshowAppOpen(false);
    notifications().observe(this, msg::kEventBadgeGet,
                            [this](Object* payload) { onMsgEventBadgeGet(payload); });
    countGame();
    logSongEvent("e_game_play");
    logSongEvent("e_page_prepare");
}

// Does nothing without a song, since the title is the event's only parameter.
void GameScene::logSongEvent(const char* name) const {
    if (!m_songRecord) return;
    SdkTools::getInstance()->logFBParamsEvent(name, {{"Songname", m_songRecord->getTitle()}});
}

// Building the screen.

void GameScene::initData() {
    m_songRecord = SongDataManager::shared()->getSong();
}

void GameScene::initRes() {
    if (!m_songRecord) return;
    // Comes before the badge counter is built, which reads the badge number that this resets.
    setUpRun();
    ResourceHandler::getInstance()->releaseHomePictures();
    addBackground();
    ThemeManager::getInstance()->toloadThemeRes();
    ThemeManager::getInstance()->unloadThemeRes();
    // The score label and the badge counter take their height from the bar, so it has to exist
    // before either of them.
    addProgressBar();
    if (GameData::getInstance()->isEventActive() && !isChallenge()) addBadgeCounter();
    addScoreLabel();
    addBoard();
    if (isChallenge()) {
        // A notch lowers the score, and the tip with it.
        const float lowered = topMargin() - topMargin(0);
        // The difference is only what the notch adds to the margin. On a scene 1280 high, a notch
        // of 60 gives 85.6 - 51.2 = 34.4, and without a notch the tip stays at 0.84 of the height.
        TilesView::showChallengeTips(localized("challenge_start"), 0.84f * height() - lowered, 1);
    }
}

void GameScene::setUpRun() {
    auto* songs = SongDataManager::shared();
    // Dividing by 30 gives twice the beats per second: at 120 beats per minute the speed is four
    // unit heights, or two for each beat.
    songs->setBlockMoveSpeed(m_songRecord->getBeatsPerMinute() * songs->getBlockUnitHeight() / 30);
    songs->setBadgeNeedCount(badgeQuota(m_songRecord->getTilesCount()));
    GameData::getInstance()->setGameBadgeNum(0);
}

void GameScene::addBackground() {
    const auto& backgrounds = ThemeManager::getInstance()->getTheme()->backgrounds;
    // A theme without backgrounds leaves `m_bgSprite` null; `changeBackground` returns early for
    // such a theme and so never touches the sprite.
    if (backgrounds.empty()) return;
    const ThemeBgModel& background = backgrounds[m_curBgIndex];
    m_bgSprite = add(Sprite::fromFile(background.getBgImagePath()), center());
    UITools::resetBgScale(m_bgSprite);
    for (const ThemeParticleModel& model : background.particles) {
        auto* system = ResourceHandler::getInstance()->createParticle(model.getParticlePList());
        addBgParticle(system, model);
    }
}

void GameScene::addBgParticle(ParticleSystem* system, const ThemeParticleModel& model) {
    if (!system) return;
    if (!model.getIsBlendAddictive()) system->setAdditive(false);
    const Vec2 place = model.getParticlePos();
    // The list keeps a reference to each system so that `changeBackground` can remove them all
    // when the next background comes in.
    m_bgParticles.emplace_back(add(system, PerVec2(place.x, place.y)));
}

float GameScene::topMargin() const {
    return topMargin(PlatformFunc::getInstance()->getTopNotchHeight());
}

float GameScene::topMargin(int notch) const {
    // A notch counts only once it is higher than 2% of the scene. At a height of 1280 the margin
    // is at least 51.2, so a notch of 20 changes nothing (45.6), while one of 60 moves the bar
    // down to 85.6.
    return std::max(0.04f * height(), 0.02f * height() + notch);
}

void GameScene::addProgressBar() {
    const float margin = topMargin();
    m_progressBar = GameProgressBar::create(m_songRecord->getTilesCount(), isChallenge());
    m_progressBar->setAnchorPoint(anchor::middle);
    add(m_progressBar, {width() / 2, height() - margin}, 1);
}

void GameScene::addScoreLabel() {
    m_scoreLabel = add(Label::withCharacterMap("0", "fonts/Num_Game_Score.png", {60, 80}, '0'),
                       {width() / 2, m_progressBar->y() - kCounterDrop}, 1);
}

void GameScene::addBadgeCounter() {
    auto* plate =
        add(Sprite::fromFrame("game_img_badge_bg.png"), {0, m_progressBar->y() - kCounterDrop}, 1);
    plate->setAnchorPoint(anchor::left);
    m_badgeIcon = plate->add(createEventSprite("game_img_badge_icon.png"), {53, 31.5f});
    const int badges = GameData::getInstance()->getGameBadgeNum();
    m_badgeLabel = addLabel(plate, Int2String(badges), 40, {115, 33.5f});
}

// The callbacks hold a bare `this`, which relies on the board being a child of this scene.
void GameScene::addBoard() {
    m_tilesView = TilesView::create();
    m_tilesView->setGameStartCallback([this](TilesView*) { onGameStart(); });
    m_tilesView->setGameOverCallback([this](TilesView*) { onGameOver(); });
    m_tilesView->setGameProgressCallback([this](TilesView*) { onGameProgressing(); });
    m_tilesView->setGameScoringCallback([this](TilesView*) { onGameScoring(); });
    addChild(m_tilesView);
}

// The run.

void GameScene::onGameStart() {
    checkRealtimeAchievements();
    logSongEvent("e_page_ingame");
}

void GameScene::onGameScoring() {
    m_score = m_tilesView->getScore();
    m_scoreLabel->setText(Int2String(m_score));
    m_scoreLabel->run(pulse(1.1f));
    checkRealtimeAchievements();
}

void GameScene::onGameProgressing() {
    m_tiles = m_tilesView->getPlayedTiles();
    // `m_tiles` must be fresh here, as both the stars and the achievement checks below are worked
    // out from it.
    const int stars = m_songRecord->getStarCountByTiles(m_tiles);
    if (m_progressBar->getStarNum() < stars) {
        showCrowns(stars);
        // Set before the bar is updated, so that the very step that earns a star already tells the
        // bar to wait. `landCrown` clears it when the crown arrives.
        m_crownPending = true;
    }
    m_progressBar->setCurrentSteps(m_tiles, !m_crownPending);
    checkRealtimeAchievements();
}

void GameScene::onGameOver() {
    ResourceHandler::getInstance()->prefetchHomePictures();
    // A finished song still counts as incomplete while tiles are left on the layer, so a revive
    // can be offered in that case too.
    const bool hasTilesLeft =
        !m_tilesView->getIsSongFinished() || m_tilesView->getLeftTileCountOnLayer() > 0;
    if (hasTilesLeft && m_reliveTimes < kMaxRevives) return offerRevive();
    gameOver(true);
}

// The run is left open while the dialog is up. Confirming continues it through `revive`, and both
// ways of cancelling end in `gameOver`, differing only in whether a full-screen ad may follow.
void GameScene::offerRevive() {
    const bool hasPlenty = GameData::getInstance()->getDiamondNum() > revivePrice(m_reliveTimes);
    auto* dialog =
        GameReliveDialog::create(hasPlenty ? ReliveTypeEnum::Affordable : ReliveTypeEnum::Diamond);
    dialog->setReliveTimes(m_reliveTimes);
    dialog->setSongRecord(m_songRecord);
    dialog->setTiles(m_tiles);
    dialog->setCurScore(m_score);
    dialog->setRecordScore(m_songRecord->getBestScore());
    dialog->setConfirmCallback([this, dialog](BaseDialog*) {
        revive(dialog->getReliveType() == ReliveTypeEnum::Diamond);
    });
    dialog->setCancelCallback([this](BaseDialog*) { gameOver(true); });
    // No full-screen ad right after a video.
    dialog->setVideoCancelCallback([this](BaseDialog*) { gameOver(false); });
    addChild(dialog, zorder::kSceneDialog);
}

void GameScene::revive(bool isPaid) {
    // Checked before the payment, so that a late confirmation costs nothing once the run is
    // settled.
    if (m_isOver) return;
    // The price depends on the revives used so far, so it is taken before the counter goes up: the
    // first revive costs `revivePrice(0)`.
    if (isPaid) GameData::getInstance()->addDiamonds(-revivePrice(m_reliveTimes));
    m_tilesView->relive();
    ++m_reliveTimes;
    logSongEvent("e_page_prepare");
}

// The end of the run.

void GameScene::gameOver(bool showFullAd) {
    // The exchange marks the run as over in the same step that tests it, so a second call cannot
    // pay or save twice. Without a song the flag is left alone.
    if (!m_songRecord || std::exchange(m_isOver, true)) return;
    // Read before `saveRecord`, so that the home screen gets the total from before this run, and
    // the added stars separately.
    HomeTopManager::getInstance()->setStarsCount(SongDataManager::shared()->getTotalStarsNum());
    const int stars = m_songRecord->getStarCountByTiles(m_tiles);
    GameData::getInstance()->addDiamonds(diamondsForStars(stars) + finishChallengeDay());
    // Decided before saving, because the comparison needs the old best values, and kept for the
    // results screen.
    const bool isNewRecord = beatsRecord();
    if (isNewRecord) saveRecord(stars);
    publishResults(stars, isNewRecord);

    log::debug("[GameOver] settlement requested, showFullAd=%d", showFullAd);
    if (!showFullAd) return onGameOverCallback();
    // The reference keeps the scene alive until the ad reports back. If the scene is no longer
    // running by then, the switch is dropped rather than replacing whatever is on screen.
    SdkTools::getInstance()->showFullAd([self = Ref(this)](int) {
        if (self->isRunning()) self->onGameOverCallback();
    });
}

bool GameScene::beatsRecord() const {
    // Either value is enough, and a tie is not a record. With a best of 300 points and 120 tiles,
    // a run of 280 points and 125 tiles still counts.
    return m_score > m_songRecord->getBestScore() || m_tiles > m_songRecord->getBestTiles();
}

/// Returns the diamonds that the day adds to the run's.
int GameScene::finishChallengeDay() {
    if (!isChallenge() || !m_tilesView->isEveryTilePlayed()) return 0;
    // Unlocked on any complete challenge run, even for a day that was finished before; only the
    // diamonds are limited to the first time.
    AchieveManager::getInstance()->unlockAchievement(AchieveManager::kCompleteDailyChallenge);
    auto* daily = DailyManager::getInstance();
    if (daily->isItemFinished(daily->getSelectMonthDay())) return 0;
    daily->finishItem(daily->getSelectMonthDay());
    return kChallengeDayDiamonds;
}

void GameScene::saveRecord(int stars) {
    // Taken before the save, while the song still reports its old stars: 3 stars now against 2
    // stored give 1. It can be zero or less when the record is in the score alone.
    const int addedStars = stars - m_songRecord->getStarCount();
    const bool isLevelUp = SongDataManager::shared()->saveBestRecord(m_songRecord->getID(), m_tiles,
                                                                     m_score, !isChallenge());
    // A challenge's stars fly nowhere, but the songs that they open are shown on the way home.
    if (isChallenge()) {
        if (isLevelUp) HomeTopManager::getInstance()->setIsStarsLevelUp(true);
        return;
    }
    // A better score without a new star leaves nothing to animate on the home screen.
    if (addedStars <= 0) return;
    HomeTopManager::getInstance()->setIsStarsLevelUp(isLevelUp);
    HomeTopManager::getInstance()->setStarsAddGamePlayed(addedStars);
    if (isLevelUp) AchieveManager::getInstance()->unlockAchievement(AchieveManager::kUnlockSong);
}

// `GameData` carries the outcome across the scene change, since the results scenes are created
// without arguments. This must therefore run before `onGameOverCallback`.
void GameScene::publishResults(int stars, bool isNewRecord) const {
    auto* data = GameData::getInstance();
    data->setScore(m_score);
    data->setRecord(m_songRecord);
    data->setStarsNum(stars);
    data->setIsNewRecord(isNewRecord);
    data->setIsSongFinished(m_tilesView->isEveryTilePlayed());
}

void GameScene::onGameOverCallback() {
    log::debug("[GameOver] settlement callback received, switching scene");
    auto* data = GameData::getInstance();
    data->setGameOverTimes(data->getGameOverTimes() + 1);
    data->updateEventBageNum(0, true);
    // The cast gives the conditional a common type, as pointers to two different scene classes do
    // not convert to each other.
    Scene* results = isChallenge() ? static_cast<Scene*>(ChallengeOverScene::createScene())
                                   : GameRewardScene::createScene();
    // Added before the switch, so that the new scene is dark from the moment it appears.
    fadeInFromDark(results);
    director().replaceScene(results);
}
