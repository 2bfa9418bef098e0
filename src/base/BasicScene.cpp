/*
 * Puts off building a scene until its entering transition has finished, and unloading its named
 * textures until it is destroyed. The key listener lives between the two transitions.
 */
#include "base/BasicScene.h"

#include "core/ResourceManager.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Log.h"

using namespace engine;

BasicScene::~BasicScene() {
    ResourceManager::getInstance()->removeTextureCache(m_textureNames);
}

void BasicScene::initData() {
    log::debug("Ossimvale BasicScene::initData");
}

void BasicScene::initRes() {
    log::debug("Ossimvale BasicScene::initRes");
}

void BasicScene::screenAdaptation() {
    log::debug("Ossimvale BasicScene::screenAdaptation");
}

void BasicScene::onClickKeyBack(KeyCode) {
    log::debug("Ossimvale BasicScene::onClickKeyBack");
}

void BasicScene::onEnterTransitionFinished() {
    initData();
    initRes();
    screenAdaptation();
    // Added after the three build steps, so that no key reaches a scene that is still half built.
    m_keyListener = addListener();
    m_keyListener->onKeyReleased = [this](KeyCode key) {
        onClickKeyBack(key);
        return true;
    };
    ResourceManager::logTextures("BasicScene TextureInfo");
}

void BasicScene::onExitTransitionStarted() {
    removeListener(std::exchange(m_keyListener, nullptr));
    notifications().removeObservers(this);
}
