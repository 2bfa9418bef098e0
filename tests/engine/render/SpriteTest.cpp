/*
 * Checks what sprites, nine slice sprites, progress timers and clipping nodes paint, by counting
 * pixels of known colours in a view of 100 by 100. The pictures are made in code with blocks of
 * plain colours, so a count gives an area and a single pixel tells which part of the picture
 * landed there. Each test adds its nodes to the scene, calls draw() and measures, and loops clear
 * the scene or change the same node between frames. Places count from the bottom left, while rows
 * of pictures and captured frames count from the top.
 */
#include <cmath>
#include <random>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/engine/render/SmallView.h"
#include "tests/support/Warnings.h"

using namespace engine;
using namespace test;

namespace {

using Sprites = SmallView;

TEST_F(Sprites, ShowTheirPictureUprightFlippedOrTurned) {
    auto* sprite = scene()->add(make<Sprite>(frameOf(quadrants(20))), {50, 50});
    draw();
    EXPECT_EQ(paintedBox(), (Rect{40, 40, 20, 20}));
    // A quarter of the picture is 10 by 10, and filtering across its borders would make some of
    // these pixels another colour.
    EXPECT_EQ(countPixels(kRed), 100) << "blurred";
    EXPECT_EQ(pixelAt({45, 55}), kRed);
    EXPECT_EQ(pixelAt({55, 45}), kWhite);

    sprite->setFlippedX(true);
    draw();
    EXPECT_EQ(pixelAt({45, 55}), kGreen);

    sprite->setRotation(90);
    draw();
    // Flipped, the green quarter is at the upper left. A clockwise quarter turn takes it to the
    // upper right.
    EXPECT_EQ(pixelAt({55, 55}), kGreen);
}

TEST_F(Sprites, AtTheirPicturesOwnSizeShowItsPixelsAndOtherwiseSmoothThem) {
    Image picture = Image::filled(30, 20);
    // The fixed seed gives the same picture in each run. Random colours make neighbours differ, so
    // a shifted or filtered pixel hardly ever matches by chance.
    std::mt19937 random(7);
    for (Pixel& pixel : picture.pixels) {
        pixel = {std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random()), 255};
    }
    Sprite* sprite = addSprite(frameOf(picture), {10, 20, 30, 20});
    const auto matches = [&](int shift) {
        const Image& frame = draw();
        int same = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // The sprite spans y from 20 to 40, so its top row is row 99 - 39 = 60 of the
                // frame.
                same += frame.at(10 + shift + x, 60 + y) == picture.at(x, y);
            }
        }
        return same;
    };
    EXPECT_EQ(matches(0), 600);

    sprite->setPosition({10.5f, 20});
    // Without filtering, the picture would snap to one of the two neighbouring columns, and one of
    // the sums would come near 600.
    EXPECT_LT(matches(0) + matches(1), 60) << "a picture half a pixel off is not filtered";
}

// The sprites, the nine slice sprite and the timer round an empty sprite paint nothing, while the
// red sprite that is given a missing frame keeps the one it had. Each name must have warned
// exactly once.
TEST_F(Sprites, AMissingPictureWarnsAndChangesNothing) {
    auto* empty = scene()->add(Sprite::fromFrame("lost.png"), {50, 50});
    scene()->addChild(Sprite::fromFile("gone.png"));
    scene()->addChild(fit(NineSliceSprite::fromFrame("away.png"), {0, 0, 50, 50}));
    scene()->add(make<ProgressTimer>(empty), {50, 50})->setPercentage(50);
    addSprite(solidFrame({4, 4}, kRed), {0, 0, 10, 10})->setFrame("absent.png");
    draw();
    EXPECT_EQ(paintedBox(), (Rect{0, 0, 10, 10}));
    for (const char* name : {"lost.png", "gone.png", "away.png", "absent.png"}) {
        EXPECT_EQ(takeWarnings(name), 1) << name;
    }
}

class NineSlices : public SmallView {
protected:
    /// 12 by 12 pixels: a green middle `kMiddle` in a red border, the top left corner blue.
    static constexpr Rect kMiddle{3, 4, 2, 2};

    static Texture* bordered() {
        Image image = Image::filled(12, 12, kRed);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 5; ++x) {
                // Blue fills columns 0 to 2 of rows 0 to 3, just the corner that `kMiddle` leaves
                // at the top left, as insets count from the top. To the right remain 7 columns and
                // below 6 rows.
                if (x < 3 && y < 4) image.at(x, y) = kBlue;
                if (x >= 3 && y >= 4) image.at(x, y) = kGreen;
            }
        }
        return make<Texture>(image);
    }

    // `density` is the number of pixels per point, and `insets` are in points.
    static Node* add(Rect insets, Rect box, float density = 1) {
        auto* frame = make<SpriteFrame>("box.png", bordered(), Rect{0, 0, 12, 12}, density);
        return fit(scene()->add(make<NineSliceSprite>(frame, insets), {}), box);
    }
};

TEST_F(NineSlices, KeepTheirCornersAndStretchTheMiddleWithoutBleeding) {
    add(kMiddle, {10, 10, 80, 60});
    draw();
    EXPECT_EQ(paintedBox(), (Rect{10, 10, 80, 60}));
    EXPECT_EQ(countPixels(kBlue), 3 * 4);
    EXPECT_EQ(pixelAt({10, 69}), kBlue);
    // The borders keep 3 + 7 columns and 4 + 6 rows, so the middle gets 80 - 10 by 60 - 10. Colour
    // bleeding in from the border would lower this count.
    EXPECT_EQ(countPixels(looksLike(kGreen)), 70 * 50);
}

TEST_F(NineSlices, MeasureInsetsInPoints) {
    // At two pixels a point these insets are the pixels of `kMiddle`. The box of 40 by 30 points,
    // doubled by the scene, covers 80 by 60 pixels, so the counts equal those of the test before.
    add({1.5f, 2, 1, 1}, {5, 5, 40, 30}, 2);
    // Scales the scene about its lower left corner, which keeps the box within the view.
    scene()->setAnchorPoint({});
    scene()->setScale(2);
    draw();
    EXPECT_EQ(countPixels(kBlue), 3 * 4);
    EXPECT_EQ(countPixels(looksLike(kGreen)), 70 * 50);
}

TEST_F(NineSlices, StretchTheMiddleThirdWithoutInsets) {
    add({}, {0, 0, 100, 100});
    draw();
    EXPECT_EQ(countPixels(kBlue), 3 * 4);
    // A third of 12 is 4, so the blue still lies whole in an unstretched corner. This point is in
    // column 3 of the left border and at the top of the stretched rows, where the picture is
    // green.
    EXPECT_EQ(pixelAt({3, 95}), kGreen);
    EXPECT_EQ(pixelAt({50, 50}), kRed);
}

TEST_F(NineSlices, CoverTheirBoxExactlyOnceWhateverTheSizeAndInsets) {
    // In turn: sizes with fractions, a box narrower than the 10 columns of its borders, a middle
    // that is the whole picture, and insets that reach beyond it.
    const std::pair<Rect, Size> cases[] = {{{3, 4, 2, 2}, {61.4f, 47.3f}},
                                           {{3, 4, 2, 2}, {5.2f, 40}},
                                           {{0, 0, 12, 12}, {40, 40}},
                                           {{8, 20, 30, 30}, {40, 40}}};
    for (const auto& [insets, size] : cases) {
        auto* sprite = make<NineSliceSprite>(solidFrame({12, 12}, {255, 255, 255, 128}), insets);
        scene()->removeAllChildren();
        scene()->addChild(fit(sprite, {10.2f, 10.7f, size.width, size.height}));
        draw();
        const Rect box = paintedBox();
        EXPECT_NEAR(box.width, size.width, 1);
        EXPECT_NEAR(box.height, size.height, 1);
        // The picture is half transparent white, so a pixel covered twice would be near 192 and a
        // gap would stay black. Each pixel of the box must be 128.
        EXPECT_EQ(countPixels(looksLike({128, 128, 128})), box.width * box.height);
    }
}

class Progress : public SmallView {
protected:
    static ProgressTimer* addTimer() {
        // The picture spans 10 to 90 both ways, so each of its coloured quarters has 1600 pixels.
        return scene()->add(make<ProgressTimer>(make<Sprite>(frameOf(quadrants(80)))), {50, 50});
    }
};

TEST_F(Progress, ARadialTimerSweepsFromTwelve) {
    struct Case {
        float percent;
        bool reversed;
        int green, white, blue, red;
    };
    ProgressTimer* timer = addTimer();
    // A twelfth is 30 degrees, a triangle of 40 by 40 * tan 30 = 23.1, which is 462 pixels. 62.5
    // percent is 225 degrees, two quarters and half of the blue one. Reversed, 37.5 percent runs
    // through red into blue. Not a number shows nothing, and 250 counts as full.
    for (const Case& c : {Case{NAN, false, 0, 0, 0, 0},
                          {100.0f / 12, false, 462, 0, 0, 0},
                          {62.5f, false, 1600, 1600, 800, 0},
                          {37.5f, true, 0, 0, 800, 1600},
                          {250, false, 1600, 1600, 1600, 1600}}) {
        SCOPED_TRACE(c.percent);
        timer->setPercentage(c.percent);
        timer->setReversed(c.reversed);
        draw();
        // The slanting edge cuts through pixels, hence the tolerance.
        EXPECT_NEAR(countPixels(looksLike(kGreen)), c.green, 25);
        EXPECT_NEAR(countPixels(looksLike(kWhite)), c.white, 25);
        EXPECT_NEAR(countPixels(looksLike(kBlue)), c.blue, 25);
        EXPECT_NEAR(countPixels(looksLike(kRed)), c.red, 25);
    }
}

TEST_F(Progress, ABarUncoversItsPictureFromTheMidpoint) {
    struct Case {
        Vec2 midpoint, rate;
        Rect shown;
        int red;
    };
    ProgressTimer* timer = addTimer();
    timer->setType(ProgressTimer::Type::Bar);
    timer->setPercentage(25);
    // The rate picks the axes that shrink, and the midpoint is the spot that stays. A quarter of
    // 80 is 20, so the first case shows 20 by 80. With both axes the share holds for each, which
    // leaves 20 by 20 about the middle.
    for (const Case& c : {Case{{0, 0}, {1, 0}, {10, 10, 20, 80}, 800},
                          {{0.5f, 1}, {0, 1}, {10, 70, 80, 20}, 800},
                          {{0.5f, 0.5f}, {1, 1}, {40, 40, 20, 20}, 100}}) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        draw();
        EXPECT_EQ(paintedBox(), c.shown);
        EXPECT_EQ(countPixels(kRed), c.red);
    }
}

class Masks : public SmallView {
protected:
    /// The mask covers the box with four upright bands, whose alphas are 0, 60, 160 and 255.
    static ClippingNode* addMask(Node* parent, Rect box, float threshold) {
        Image bands = Image::filled(40, 1, kWhite);
        const std::uint8_t alphas[] = {0, 60, 160, 255};
        // Ten columns for each alpha.
        for (int x = 0; x < 40; ++x) bands.at(x, 0).a = alphas[x / 10];
        auto* stencil = fit(make<Sprite>(frameOf(bands)), box);
        return parent->add(make<ClippingNode>(stencil, threshold), {});
    }
};

TEST_F(Masks, ShowChildrenWhereTheStencilReachesTheThreshold) {
    // The thresholds are shares of 255: 0.05 is about 13 and lets three bands through, 0.5 is
    // about 128 and lets two, and 0.9 is about 230 and leaves the last. Each band that fails moves
    // the left edge by 10.
    for (const auto& [threshold, left] : {std::pair{0.05f, 20.0f}, {0.5f, 30}, {0.9f, 40}}) {
        scene()->removeAllChildren();
        addLayer(addMask(scene(), {10, 10, 40, 30}, threshold), kRed);
        draw();
        EXPECT_EQ(paintedBox(), (Rect{left, 10, 50 - left, 30}));
        EXPECT_EQ(countPixels(kRed), (50 - left) * 30);
    }
}

TEST_F(Masks, NestAndLeaveNothingBehind) {
    ClippingNode* outer = addMask(scene(), {0, 0, 40, 20}, 0.5f);
    addLayer(outer, kGreen);
    addLayer(addMask(outer, {-10, 10, 40, 20}, 0.05f), kRed);
    // Its clear bands lie over the first mask, and its box fills the frame.
    addLayer(addMask(scene(), {0, 0, 100, 100}, 0.9f), kBlue);
    // This mask lies wholly outside the view, and its layer must not appear unmasked for that.
    addLayer(addMask(scene(), {200, 0, 40, 20}, 0.5f), kBlue);
    fit(addLayer(scene(), kWhite), {0, 90, 10, 10});
    draw();
    // The outer mask shows x from 20 to 40 below y = 20, the inner one x from 0 to 30 above y =
    // 10. They share 10 by 10.
    EXPECT_EQ(countPixels(kRed), 10 * 10);
    EXPECT_EQ(countPixels(kGreen), 20 * 20 - 10 * 10);
    // The last band is a quarter of the frame. Its bands are stretched from 10 to 25 pixels, so
    // the edge is filtered and may be off by a column.
    EXPECT_NEAR(countPixels(kBlue), 25 * 100, 100);
    EXPECT_EQ(countPixels(kWhite), 100);
}

}  // namespace
