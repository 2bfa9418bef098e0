/*
 * Works out the design resolution once, when the instance is first asked for, by stretching the
 * design device's size along one axis.
 */
#include "app/GameConfig.h"

#include "engine/app/Director.h"

using namespace engine;

GameConfig::GameConfig() {
    initData();
}

GameConfig* GameConfig::getInstance() {
    static auto* instance = new GameConfig;
    return instance;
}

void GameConfig::adpativeScreen() {
    director().view()->setDesignResolution(getInstance()->getDesignResolutionSize());
}

void GameConfig::initData() {
    const Size frame = director().view()->frameSize();
    const Size design = _designDeviceSize;
    const float widthRatio = frame.width / design.width;
    const float heightRatio = frame.height / design.height;
    // A frame of 1080 by 2400 and a design of 720 by 1280 give ratios of 1.5 and 1.875, so the
    // height grows to 2400 / 1.5 = 1600, and the background scale is 1.25.
    const bool isWide = widthRatio > heightRatio;
    const Size widened{frame.width / heightRatio, design.height};
    const Size heightened{design.width, frame.height / widthRatio};

    m_designWScale = isWide ? widened.width / design.width : 1;
    m_designHScale = heightened.height / design.height;
    m_bgScale = isWide ? m_designWScale : m_designHScale;
    setDesignResolutionSize(isWide ? widened : heightened);
}
