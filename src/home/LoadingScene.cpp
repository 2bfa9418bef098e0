#include "home/LoadingScene.h"

#include "challenge/DailyManager.h"
#include "core/Audio.h"
#include "core/CStrinCfg.h"
#include "core/MultiManager.h"
#include "core/ResourceHandler.h"
#include "core/Sounds.h"
#include "core/UDManager.h"
#include "core/UIHelpers.h"
#include "core/Utils.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/app/WorkQueue.h"
#include "engine/base/Log.h"
#include "engine/scene/GradientLayer.h"
#include "game/StartSong.h"
#include "home/CollectRewardDialog.h"
#include "home/MainScene.h"
#include "home/SignInManager.h"
#include "song/SongDataManager.h"
#include "song/ThemeManager.h"

using namespace engine;

namespace {

using Kind = LoadingScene::ResInfo::Kind;

constexpr const char* kSheet = "LoadingScene.plist";
constexpr const char* kParticlesStep = "LoadParticles";
constexpr const char* kChallengeStep = "DailyManager";
constexpr const char* kCatalogueStep = "SongDataManager";

/// The catalogue has said why, when it holds nothing to play.
void loadCatalogue() {
    if (SongDataManager::shared()->getSongCount() == 0) director().end(1);
}

void runStep(const std::string& name) {
    if (name == kParticlesStep) ResourceHandler::getInstance()->loadParticles();
    if (name == kChallengeStep) DailyManager::getInstance();
    if (name == kCatalogueStep) loadCatalogue();
}

void load(const LoadingScene::ResInfo& entry) {
    switch (entry.kind) {
        case Kind::Image: return ResourceHandler::getInstance()->toloadImage(entry.name);
        case Kind::Sheet: return ResourceHandler::getInstance()->toloadPlist(entry.name);
        case Kind::Sound: return Audio::getInstance()->preloadEffect(entry.name);
        case Kind::Step: return runStep(entry.name);
    }
}

/// A first launch goes straight into a song, which shows none of the home's pictures: the run
/// loads them as it ends. The entry still counts.
bool isLeftToTheRun(const LoadingScene::ResInfo& entry) {
    const bool isHomePicture =
        entry.name == ResourceHandler::kHomeSheet || entry.name == ResourceHandler::kHomeBackground;
    return isHomePicture && UDManager::getInstance()->getDailyFirstOpen();
}

bool startFirstSong() {
    auto* songs = SongDataManager::shared();
    SongData* song = songs->getNextSongAtStart();
    if (!song) return false;
    log::debug("Ossimvale getNextSongAtStart: %d,%s", song->getIndex(), song->getTitle().c_str());
    songs->saveIsLocked(song->getID(), false);
    return startSong(song, SongStart::AsHomeSong);
}

}  // namespace

LoadingScene* LoadingScene::createScene() {
    return make<LoadingScene>();
}

void LoadingScene::initData() {
    MultiManager::getInstance()->init("db/language_support.json");
    m_entries = {
        {Kind::Sheet, "CommonRes.plist"},
        {Kind::Sheet, "GameScene.plist"},
        {Kind::Sheet, ResourceHandler::kHomeSheet},
        {Kind::Image, ResourceHandler::kHomeBackground},
        {Kind::Sound, sounds::kAmazing},
        {Kind::Sound, kUnlockSongSound},
        {Kind::Sound, sounds::kGameOver},
        {Kind::Sound, sounds::kMistake},
        {Kind::Sound, sounds::kDiamondReward},
        {Kind::Sound, sounds::kScoreUpdate},
        {Kind::Sound, sounds::kLevelUp},
        {Kind::Sound, sounds::kChallengeWon},
        {Kind::Sound, kStartSongSound},
        {Kind::Step, kParticlesStep},
        {Kind::Step, kChallengeStep},
        {Kind::Step, kCatalogueStep},
    };
    if (!SignInManager::getInstance()->hasSignInToday()) {
        m_entries.insert(m_entries.begin(), {Kind::Sound, CollectRewardDialog::kSound});
    }
    prefetchPictures();
}

void LoadingScene::prefetchPictures() const {
    for (const ResInfo& entry : m_entries) {
        const bool isPicture = entry.kind == Kind::Image || entry.kind == Kind::Sheet;
        if (isPicture && !isLeftToTheRun(entry))
            ResourceHandler::getInstance()->prefetch(entry.name);
    }
    if (UDManager::getInstance()->getDailyFirstOpen())
        ThemeManager::getInstance()->prefetchThemeRes();
}

void LoadingScene::initRes() {
    ResourceHandler::getInstance()->toloadPlist(kSheet);
    addChild(make<GradientLayer>(Color{138, 63, 241}, Color{82, 159, 247}));
    add(Sprite::fromFrame("loading_img_icon.png"), PerVec2(0.5f, 0.64f));
    addRing();
    addHeadphoneTip();
}

void LoadingScene::addRing() {
    const Vec2 middle = PerVec2(0.5f, 0.173f);
    add(Sprite::fromFrame("loading_img_circle_2.png"), middle);
    m_ring = add(make<ProgressTimer>(Sprite::fromFrame("loading_img_circle_1.png")), middle);
    addLabel(this, "loading", 30, middle + Vec2{0, 17});
    m_percentLabel = addLabel(this, "0%", 30, middle + Vec2{0, -17});
}

void LoadingScene::addHeadphoneTip() {
    auto* tip = addLabel(this, localized("headphone_tip"), 42, PerVec2(0.5f, 0.455f));
    tip->setBox({500, 150});
    tip->setAlignment(HAlign::Center, VAlign::Center);
}

void LoadingScene::onEnterTransitionFinished() {
    BasicScene::onEnterTransitionFinished();
    queueLoading();
}

void LoadingScene::onExitTransitionStarted() {
    ResourceHandler::getInstance()->unloadPlistDelay(kSheet, "LoadingScene.png");
    BasicScene::onExitTransitionStarted();
}

void LoadingScene::queueLoading() {
    post([self = Ref(this)] {
        if (self->isRunning() && !director().hasEnded()) self->onLoading();
    });
}

void LoadingScene::onLoading() {
    if (m_nextEntry == m_entries.size()) return updateProgress();
    if (!isLeftToTheRun(m_entries[m_nextEntry])) load(m_entries[m_nextEntry]);
    updateProgress();
    ++m_nextEntry;
    queueLoading();
}

void LoadingScene::updateProgress() {
    const float percent = static_cast<float>(m_nextEntry) / m_entries.size() * 100;
    m_ring->stopAllActions();
    m_percentLabel->stopAllActions();
    m_percentLabel->setText(format("%d%%", static_cast<int>(percent)));
    if (m_nextEntry < m_entries.size()) return m_ring->setPercentage(percent);
    m_ring->run(progressTo(0.1f, 100));
    scheduleOnce("finish", 0.1f, [this] { doFinish(); });
}

void LoadingScene::doFinish() {
    changeScene();
}

void LoadingScene::changeScene() {
    ThemeManager::getInstance();
    SignInManager::getInstance()->activeToday();
    auto* installation = UDManager::getInstance();
    if (installation->getDailyFirstOpen()) {
        installation->setDailyFirstOpen(false);
        if (startFirstSong()) return;
    }
    director().replaceScene(MainScene::createScene());
}
