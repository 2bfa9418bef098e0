/*
 * Checks how the design size of 720 by 1280 is stretched to fit frames of other proportions, and
 * the scales that result.
 */
#include "app/GameConfig.h"

#include <gtest/gtest.h>

#include "engine/app/Director.h"

using namespace engine;

namespace {

// The longer side grows and the other keeps its design length: a 360 by 800 frame turns 1280 into
// 1600. The height scale compares proportions, not lengths: at 960 by 1280 it is 1280 / (1280 *
// 4/3) = 0.75, although the height itself has not changed.
TEST(GameConfig, GrowsTheDesignSizeToTheFramesProportions) {
    const struct {
        Size frame, resolution;
        float widthScale, heightScale, backgroundScale;
    } cases[] = {
        {{360, 640}, {720, 1280}, 1, 1, 1},
        {{360, 800}, {720, 1600}, 1, 1.25f, 1.25f},
        {{480, 640}, {960, 1280}, 4.0f / 3, 0.75f, 4.0f / 3},
    };
    GameConfig::setDesignDeviceSize({720, 1280});
    for (const auto& expected : cases) {
        director().setView(GLView::create("test", expected.frame));
        GameConfig* config = GameConfig::getInstance();
        config->initData();
        GameConfig::adpativeScreen();
        EXPECT_NEAR(windowSize().width, expected.resolution.width, 0.01);
        EXPECT_NEAR(windowSize().height, expected.resolution.height, 0.01);
        EXPECT_FLOAT_EQ(config->getDesignWScale(), expected.widthScale);
        EXPECT_FLOAT_EQ(config->getDesignHScale(), expected.heightScale);
        EXPECT_FLOAT_EQ(config->getBgScale(), expected.backgroundScale);
        director().shutDown();
    }
}

}  // namespace
