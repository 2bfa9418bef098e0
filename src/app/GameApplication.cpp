/*
 * Brings the game up in order and passes background and foreground changes on to the SDK tools.
 * `onLaunch` needs the view first, since the design resolution is worked out from its frame and
 * handed to it; search paths, platform data and old settings follow, and the first scene comes
 * last.
 */
#include "app/GameApplication.h"

#include "app/GameConfig.h"
#include "core/AppSettings.h"
#include "core/FileManager.h"
#include "core/PlatformFunc.h"
#include "core/UDManager.h"
#include "core/UserSave.h"
#include "engine/app/Director.h"
#include "home/LoadingScene.h"
#include "platform/SdkTools.h"

using namespace engine;

namespace {

bool setUpDirector() {
    // A view that is already set is kept, and one is created only where there is none.
    if (!director().view()) director().setView(GLView::create(GameApplication::kTitle, {360, 720}));
    director().setTickSeconds(1.0f / 60);
    director().setShowsStatistics(PlatformFunc::isInDebugModel());
    return director().view() != nullptr;
}

void adaptScreen() {
    // Must come first: `GameConfig` reads this size when its instance is made, which the next call
    // brings about.
    GameConfig::setDesignDeviceSize({720, 1280});
    GameConfig::adpativeScreen();
}

void connectPlatform() {
    const Size window = windowSize();
    PlatformFunc::initAndroidData(static_cast<int>(window.width), static_cast<int>(window.height));
    SdkTools::getInstance()->setIsSupportAdDevice(PlatformFunc::isSupportAdDevice());
}

void importLegacySettingsOnce() {
    if (UDManager::getInstance()->getDataRestored()) return;
    // Set before the call below, so that finding the flag skips the call even if it once failed to
    // finish.
    UDManager::getInstance()->setDataRestored(true);
    UserSave::create();
}

}  // namespace

bool GameApplication::onLaunch() {
    if (!setUpDirector()) return false;
    adaptScreen();
    FileManager::addFileSearchPath(AppSettings::kFile, "SearchPaths");
    connectPlatform();
    importLegacySettingsOnce();
    director().replaceScene(LoadingScene::createScene());
    SdkTools::getInstance()->logFBNullParamEvent("e_game_open_cold");
    return true;
}

void GameApplication::onEnterBackground() {
    SdkTools::getInstance()->onAppEnterBackground();
}

void GameApplication::onEnterForeground() {
    SdkTools::getInstance()->onAppEnterForeground();
    SdkTools::getInstance()->logFBNullParamEvent("e_game_open");
}

void GameApplication::requestContextAttributes() {
    GLView::setContextAttributes(
        {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0});
}

void velquorandis_create_application() {
    // Deleting null does nothing, so a first call needs no test.
    delete Application::current();
    new GameApplication;
}
