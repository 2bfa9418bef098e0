/*
 * Draws small scenes in a real window and reads the pixels back, to check how design points map to
 * the window, how clipping and view creation behave, and that textures work again in a new view.
 * Some tests call TearDown and SetUp themselves to replace the view halfway, while frames held in
 * local references live on.
 */
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>

#include "tests/engine/render/SmallView.h"

using namespace engine;
using namespace test;

namespace {

using View = SmallView;

/// SDL numbers its windows from 1.
SDL_Window* onlyWindow() {
    // Numbers grow with each window opened, so after other tests the current one is not 1. A
    // window has to be open, since the search ends only when it finds one.
    Uint32 id = 1;
    while (!SDL_GetWindowFromID(id)) ++id;
    return SDL_GetWindowFromID(id);
}

TEST_F(View, ShowsOnlyTheDesignAreaAndFollowsTheWindow) {
    // Fills the whole window once, so that red left over outside the later, narrower viewport
    // would show up in paintedBox.
    addLayer(scene(), kRed);
    draw();
    view().setDesignResolution({200, 400});
    fit(addLayer(scene(), kBlue), {-500, -500, 2000, 2000});
    fit(addLayer(scene(), kGreen), {0, 360, 40, 40});
    draw();
    // 200 by 400 points fit into 100 by 100 pixels at a scale of 0.25, giving 50 by 100 with 25
    // free on either side.
    EXPECT_EQ(view().viewport(), (Rect{25, 0, 50, 100}));
    EXPECT_EQ(paintedBox(), view().viewport());
    EXPECT_EQ(pixelAt({34, 90}), kGreen);
    // Window positions count from the top and design points from the bottom: 25 pixels down leaves
    // 75, and 75 / 0.25 = 300.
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
    // At a scale of 0.25 the node's left edge lies at 25 + 40 / 4 = 35, although the red layer
    // reaches beyond the node.
    EXPECT_EQ(paintedBox(), (Rect{35, 20, 20, 30}));
}

TEST_F(View, SettlesForLesserAttributesButNotForAnAbsurdSize) {
    GLView::setContextAttributes({.red = 64, .depth = 128, .samples = 256});
    director().setView(GLView::create("Lesser", {10, 10}));
    // Restores the defaults, which views created later depend on.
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
        // Leaves without running exit handlers, so stderr holds just the error text.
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
    // The frame is released after this, when no view exists, and the fixture's own TearDown still
    // follows.
    TearDown();
}

/// Grey pictures, such as the bitmap fonts, are kept in two channels: they must draw, change and
/// move to the next view as pictures in four do.
TEST_F(View, AGreyPictureDrawsAndChangesAsAColouredOneAndWorksInTheNext) {
    Image grey = Image::filled(100, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const auto lightness = std::uint8_t(2 * x + 40);
            grey.at(x, y) = {lightness, lightness, lightness, std::uint8_t(y < 50 ? 255 : 2 * y)};
        }
    }
    auto* texture = make<Texture>(grey, Texture::Filter::Mipmaps);
    const Ref<SpriteFrame> frame = make<SpriteFrame>("grey", texture, Rect{0, 0, 100, 100});
    addSprite(frame, {0, 0, 100, 100});
    draw();
    // Image rows count from the top, so height 70 is row 29, which is opaque: 2 * 10 + 40 = 60.
    // Height 0 is row 99 with alpha 198, and 60 * 198 / 255 gives 47 over black.
    EXPECT_EQ(pixelAt({10.5f, 70.5f}), (Pixel{60, 60, 60, 255}));
    EXPECT_THAT(pixelAt({10.5f, 0.5f}), looksLike({47, 47, 47}));

    texture->write(0, 0, Image::filled(4, 4, {90, 90, 90, 255}));
    const Image written = draw();
    EXPECT_EQ(pixelAt({2.5f, 97.5f}), (Pixel{90, 90, 90, 255}));
    TearDown();
    SetUp();
    addSprite(frame, {0, 0, 100, 100});
    EXPECT_EQ(draw().pixels, written.pixels);

    // Red does not fit into two channels, so the texture has to change its format and keep the
    // rest of its picture.
    texture->write(10, 0, Image::filled(4, 4, kRed));
    draw();
    EXPECT_EQ(pixelAt({12.5f, 97.5f}), kRed);
    EXPECT_EQ(pixelAt({2.5f, 97.5f}), (Pixel{90, 90, 90, 255}));
    EXPECT_EQ(pixelAt({50.5f, 70.5f}), written.at(50, 29));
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
    // One column in four is red, so the average is 255 / 4, about 64. The green of the fully
    // transparent columns must not seep in.
    EXPECT_EQ(countPixels(looksLike({64, 0, 0})), 17 * 17);
}

}  // namespace
