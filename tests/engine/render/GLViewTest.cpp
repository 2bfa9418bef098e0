#include <SDL2/SDL.h>

#include <cmath>

#include "tests/engine/render/SmallView.h"

using namespace engine;
using namespace test;

namespace {

using View = SmallView;

/// SDL numbers its windows from 1.
SDL_Window* onlyWindow() {
    Uint32 id = 1;
    while (!SDL_GetWindowFromID(id)) ++id;
    return SDL_GetWindowFromID(id);
}

TEST_F(View, ShowsOnlyTheDesignAreaAndFollowsTheWindow) {
    addLayer(scene(), kRed);
    draw();
    view().setDesignResolution({200, 400});
    fit(addLayer(scene(), kBlue), {-500, -500, 2000, 2000});
    fit(addLayer(scene(), kGreen), {0, 360, 40, 40});
    draw();
    EXPECT_EQ(view().viewport(), (Rect{25, 0, 50, 100}));
    EXPECT_EQ(paintedBox(), view().viewport());
    EXPECT_EQ(pixelAt({34, 90}), kGreen);
    EXPECT_EQ(view().toDesign({25, 25}), (Vec2{0, 300}));

    SDL_SetWindowSize(onlyWindow(), 20, 80);
    draw();
    EXPECT_EQ(view().frameSize(), (Size{20, 80}));
    EXPECT_EQ(paintedBox(), (Rect{0, 20, 20, 40}));
    EXPECT_EQ(view().toDesign({10, 60}), (Vec2{100, 0}));
}

TEST_F(View, ClipsInDesignPoints) {
    view().setDesignResolution({200, 400});
    auto* window = fit(scene()->add(make<Node>(), {}), {40, 80, 80, 120});
    window->setClipsChildren(true);
    addLayer(window, kRed)->setPosition({-40, -80});
    draw();
    EXPECT_EQ(paintedBox(), (Rect{35, 20, 20, 30}));
}

TEST_F(View, SettlesForLesserAttributesButNotForAnAbsurdSize) {
    GLView::setContextAttributes({.red = 64, .depth = 128, .samples = 256});
    director().setView(GLView::create("Lesser", {10, 10}));
    GLView::setContextAttributes({});
    ASSERT_TRUE(director().view());
    addLayer(scene(), kRed);
    draw();
    EXPECT_EQ(countPixels(kRed), 100);

    for (Size size : {Size{0, 10}, {10, NAN}, {1e9f, 10}}) EXPECT_FALSE(GLView::create("", size));
}

TEST(ViewDeathTest, ThereIsNoneWithoutADisplay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto open = [] {
        for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
        if (!GLView::create("", {10, 10})) std::fputs(GLView::lastError().c_str(), stderr);
        std::_Exit(0);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), "^there is no display");
}

TEST_F(View, TexturesOutliveItAndWorkInTheNext) {
    Image image = quadrants(100);
    image.at(0, 0) = {200, 0, 0, 128};
    const Ref<SpriteFrame> frame = frameOf(image);
    addSprite(frame, {0, 0, 100, 100});
    const Image first = draw();
    TearDown();
    SetUp();
    addSprite(frame, {0, 0, 100, 100});
    EXPECT_EQ(draw().pixels, first.pixels);
    TearDown();
}

TEST_F(View, MipmapsAverageAShrunkPictureWithoutItsHiddenColours) {
    Image lines = Image::filled(96, 96, {0, 255, 0, 0});
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; x += 4) lines.at(x, y) = kRed;
    }
    auto* texture = make<Texture>(lines, Texture::Filter::Mipmaps);
    addSprite(make<SpriteFrame>("lines", texture, Rect{0, 0, 96, 96}), {0, 0, 17, 17});
    draw();
    EXPECT_EQ(countPixels(looksLike({64, 0, 0})), 17 * 17);
}

}  // namespace
