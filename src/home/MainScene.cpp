#include "home/MainScene.h"

#include <algorithm>
#include <ranges>

#include "challenge/ChallengeLayer.h"
#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/ResourceHandler.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "engine/app/NotificationCenter.h"
#include "engine/particle/ParticleSystem.h"
#include "event/EventLayer.h"
#include "home/CollectStarsDialog.h"
#include "home/HomeTop.h"
#include "home/HomeTopManager.h"
#include "home/QuitGameDialog.h"
#include "home/SettingLayer.h"
#include "home/SignInDialog.h"
#include "home/SongListLayer.h"
#include "home/ThemeLayer.h"
#include "home/UnlockSongsDialog.h"
#include "platform/SdkTools.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr const char* kBackground = ResourceHandler::kHomeBackground;
constexpr const char* kShowLevelUp = "showLevelUp";
constexpr const char* kShowSignIn = "showSignIn";

/// The dialog or screen that lies over all others, if one is open.
Node* topmostCover(const Node& scene) {
    // The topmost first. Not through a reversed view, which clang-tidy cannot read in this
    // standard library.
    const auto& children = scene.children();
    // NOLINTNEXTLINE(*-loop-convert)
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Node* node = child->get();
        if (!node->isVisible()) continue;
        if (dynamic_cast<BaseDialog*>(node) || dynamic_cast<EventLayer*>(node)) return node;
    }
    return nullptr;
}

bool isClosedByName(const Node& node) {
    return std::ranges::find(dialogs::kClosedByBackKey, node.name()) !=
           dialogs::kClosedByBackKey.end();
}

/// Whether the back key leaves the cover to the named dialogs and the quit dialog. The star and
/// badge collection has no close button, and the quit dialog opens over it, in sight.
bool isLeftToTheList(const Node& cover) {
    return isClosedByName(cover) || dynamic_cast<const CollectStarsDialog*>(&cover);
}

void pressBackOn(Node& cover) {
    if (auto* dialog = dynamic_cast<BaseDialog*>(&cover)) return dialog->onClickKeyBack();
    if (auto* screen = dynamic_cast<EventLayer*>(&cover)) screen->onClickKeyBack();
}

HomeTabType selectedTab() {
    return static_cast<HomeTabType>(GameData::getInstance()->getSelectHomeTab());
}

Node* makeLayer(HomeTabType tab) {
    switch (tab) {
        case HomeTabType::SongList: return SongListLayer::create();
        case HomeTabType::ThemeShop: return make<ThemeLayer>();
        case HomeTabType::Challenge: return ChallengeLayer::create();
        case HomeTabType::Settings: return make<SettingLayer>();
    }
    return nullptr;
}

}  // namespace

MainScene* MainScene::createScene() {
    return make<MainScene>();
}

void MainScene::initData() {
    ResourceHandler::getInstance()->loadHomePictures();
    m_layers = {};
}

void MainScene::initRes() {
    addBackground();
    addTopBar();
    const HomeTab* tabBar = addTabBar();
    updateLayersView();
    collectLastGame(tabBar->getEventBtnWorldPos());
}

void MainScene::onEnterTransitionFinished() {
    BasicScene::onEnterTransitionFinished();
    if (!SignInManager::getInstance()->hasSignInToday()) {
        scheduleOnce("onSignIn", 0.1f, [this] { onSignIn(); });
    }
    SdkTools::getInstance()->setBannerAdVisible(false);
}

void MainScene::onExitTransitionStarted() {
    unscheduleAll();
    HomeTopManager::getInstance()->setHomeTopLayer(nullptr);
    ResourceHandler::getInstance()->unloadImageDelay(kBackground);
    BasicScene::onExitTransitionStarted();
}

void MainScene::addBackground() {
    UITools::resetBgScale(add(Sprite::fromFile(kBackground), center(), -1));
    const ResourceHandler* resources = ResourceHandler::getInstance();
    add(resources->createParticle("particle/home_bg_bubble.plist"), size().at(anchor::left));
    add(resources->createParticle("particle/home_bg_stars.plist"), size().at(anchor::bottom));
}

void MainScene::addTopBar() {
    HomeTop* bar = HomeTop::create();
    addChild(bar, 2);
    HomeTopManager::getInstance()->setHomeTopLayer(bar);
}

HomeTab* MainScene::addTabBar() {
    HomeTab* bar = HomeTab::create({width(), HomeTab::kHeight}, selectedTab());
    bar->setTabChangedCallback([this, bar](TabStrip*) { onTabChanged(*bar); });
    addChild(bar, 1);
    return bar;
}

void MainScene::onTabChanged(HomeTab& tabBar) {
    GameData::getInstance()->setSelectHomeTab(static_cast<int>(tabBar.getSelectedTabType()));
    SongDataManager::shared()->playClickEffect();
    updateLayersView();
    tabBar.setEventBtnVisible(selectedTab());
}

void MainScene::createLayer(HomeTabType tab) {
    const int slot = static_cast<int>(tab);
    if (m_layers[slot]) return;
    m_layers[slot] = makeLayer(tab);
    addChild(m_layers[slot], 0, slot);
}

void MainScene::updateLayersView() {
    createLayer(selectedTab());
    for (Node* layer : m_layers) {
        if (!layer) continue;
        const bool isSelected = layer->tag() == static_cast<int>(selectedTab());
        layer->setVisible(isSelected);
        layer->setX(isSelected ? 0 : width());
    }
}

// A challenge brings no stars to collect, but may have opened songs.
void MainScene::collectLastGame(Vec2 badgeTarget) {
    const int stars = HomeTopManager::getInstance()->getStarsAddGamePlayed();
    if (stars < 1 && GameData::getInstance()->getGameBadgeNum() < 1) {
        if (HomeTopManager::getInstance()->getIsStarsLevelUp()) onStarsCollected();
        return;
    }
    CollectStarsDialog* dialog = CollectStarsDialog::create(stars, badgeTarget);
    dialog->setFinishCallback([this](Object*) { onStarsCollected(); });
    addChild(dialog, zorder::kSceneDialog);
}

void MainScene::onStarsCollected() {
    HomeTopManager* top = HomeTopManager::getInstance();
    const SongDataManager* songs = SongDataManager::shared();
    if (top->getIsStarsLevelUp()) showLevelUp();
    top->setStarsAddGamePlayed(0);
    top->setIsStarsLevelUp(false);
    top->setStarsCount(songs->getTotalStarsNum());
    notifications().post(msg::kUpdateStars);
}

void MainScene::showLevelUp() {
    afterQuitDialog(kShowLevelUp, [] {
        const int level = SongDataManager::shared()->getCurLevelStars();
        showDialog(UnlockSongsDialog::create(level), dialogs::kLevelUp, zorder::kSceneDialog);
    });
}

// A player who asked to quit is answered first: what comes after waits until the quit dialog is
// closed.
void MainScene::afterQuitDialog(const char* key, const std::function<void()>& show) {
    if (!childNamed(dialogs::kQuit)) {
        unschedule(key);
        return show();
    }
    scheduleEachTick(key, [this, key, show](float) { afterQuitDialog(key, show); });
}

void MainScene::onSignIn() {
    afterQuitDialog(kShowSignIn, [] {
        if (SignInManager::getInstance()->hasSignInToday()) return;
        auto* dialog = make<SignInDialog>();
        dialog->setConfirmCallback(onSignInConfirmCallback);
        showDialog(dialog, dialogs::kSignIn);
    });
}

void MainScene::onSignInConfirmCallback(BaseDialog* dialog) {
    SignInManager::getInstance()->signIn();
    if (const auto* signIn = dynamic_cast<SignInDialog*>(dialog)) {
        GameData::getInstance()->addDiamondsAndNotify(signIn->getRewardVal());
    }
}

void MainScene::onClickKeyBack(KeyCode key) {
    if (key != KeyCode::Back || !UITools::getInstance()->getBtnTouchEnable()) return;
    if (childNamed(dialogs::kProgress)) return;
    // Whatever lies on top answers for itself, so that nothing opens out of sight beneath it.
    Node* cover = topmostCover(*this);
    if (cover && !isLeftToTheList(*cover)) return pressBackOn(*cover);
    for (const char* name : dialogs::kClosedByBackKey) {
        if (Node* dialog = childNamed(name)) return dialog->removeFromParent();
    }
    showDialog(make<QuitGameDialog>(), dialogs::kQuit, zorder::kSceneDialog);
}
