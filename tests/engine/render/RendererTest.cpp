/*
 * Draws small scenes into a view of 100 by 100 pixels and judges the renderer twice: by the pixels
 * that come out and by what the frame cost in draw calls and quads. Most tests build nodes under
 * the running scene, call draw() and then read pixels or statistics of that frame, while a few
 * speak to the renderer directly between beginFrame and endFrame. Node positions count upwards
 * from the bottom left and captured images count rows from the top, so y in the one is 99 - y in
 * the other. The expected counts are written as sums, such as 4 + 9, one term for each thing
 * drawn.
 */
#include <cmath>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/engine/render/SmallView.h"
#include "tests/support/Allocations.h"

using namespace engine;
using namespace test;

namespace {

class Rendering : public SmallView {
protected:
    // Each quad is sent as four vertices, so the count of the last frame divides evenly.
    static int quadsDrawn() { return renderer().statistics().vertices / 4; }
};

// Over grey 100, the half opaque texel gives red 200 * 128/255 + 100 * 127/255 = 150. Added
// instead, it keeps the whole grey: 100 + 100 = 200. Tinted without red and at half opacity it
// covers a quarter, which leaves 75 of the grey and adds 25 to green.
TEST_F(Rendering, BlendsNormalAndAdditivePicturesInOneCall) {
    Texture& texture = solidFrame({4, 4}, {200, 100, 0, 128})->texture();
    const auto drawAt = [&](float x, const Paint& paint) {
        const Quad quad{{x, 0, 10, 10}, {0, 0, 4, 4}};
        renderer().draw(texture, {&quad, 1}, {}, paint);
    };
    renderer().beginFrame(view());
    renderer().fill({0, 0, 100, 100}, {}, {{100, 100, 100}}, {{100, 100, 100}});
    drawAt(0, {});
    drawAt(10, {.blend = Blend::Additive});
    drawAt(20, {.color = {0, 255, 255}, .opacity = 0.5f});
    renderer().endFrame();

    const Image frame = view().capture();
    EXPECT_THAT(frame.at(5, 95), looksLike({150, 100, 50}));
    EXPECT_THAT(frame.at(15, 95), looksLike({200, 150, 100}));
    EXPECT_THAT(frame.at(25, 95), looksLike({75, 100, 75}));
    // One call for the fill and one for the three quads, so neither the blend nor the paint may
    // split a batch.
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Rendering, WhatAnOpaqueCardHidesIsCutOutWithoutChangingThePicture) {
    Image picture = Image::filled(30, 30, kRed);
    // The clear pixels lie in column 4 and row 27. An inset of 5 columns and 3 rows leaves columns
    // 5 to 24 and rows 3 to 26, which miss both.
    picture.at(4, 20) = picture.at(14, 27) = {};
    SpriteFrame* frame = frameOf(picture);
    EXPECT_EQ(frame->opaqueInset(), (Size{5, 3}));

    addSprite(frameOf(quadrants(100)), {0, 0, 100, 100});
    const Image behind = draw();
    auto* card = fit(scene()->add(make<NineSliceSprite>(frame, Rect{}), {}), {10, 10, 80, 80});
    const Image covered = draw();
    // The sprite behind becomes a frame of four quads round the hole, and the card has its nine
    // slices.
    EXPECT_EQ(quadsDrawn(), 4 + 9);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool isOnCard = std::min(x, y) >= 10 && std::max(x, y) < 90;
            // A hole cut wider than the opaque part of the card would show the black ground here.
            ASSERT_NE(covered.at(x, y), kBlack);
            ASSERT_TRUE(isOnCard || covered.at(x, y) == behind.at(x, y)) << x << ", " << y;
        }
    }

    card->setOpacity(128);
    draw();
    // Half red over the blue lower left quarter. Had the blue still been cut out, the blue share
    // would be missing.
    EXPECT_THAT(pixelAt({40, 40}), looksLike({128, 0, 127}));
    card->setOpacity(255);
    card->setRotation(10);
    draw();
    // A turned card cuts nothing, so the sprite behind is one quad again.
    EXPECT_EQ(quadsDrawn(), 1 + 9);
}

TEST_F(Rendering, FramesKnowHowFarInTheirRowsAndColumnsAreAlike) {
    Image card = Image::filled(9, 7, kWhite);
    card.at(0, 3) = card.at(8, 3) = kRed;  // The middles of its sides, so alike down to none.
    card.at(3, 0) = kBlue;                 // One of its top row, three in.
    Image stripes = Image::filled(4, 4, kWhite);
    for (int y = 0; y < 4; ++y) stripes.at(1, y) = kRed;
    const auto insetOf = [](Image image) { return frameOf(std::move(image))->evenInset(); };
    // The blue pixel makes column 3 differ from column 4, so of nine columns just the middle one
    // is left. The red ends make row 3 unlike its neighbours, which leaves one row of seven.
    EXPECT_EQ(insetOf(card), (Size{4, 3}));
    EXPECT_EQ(insetOf(Image::filled(6, 5, kRed)), (Size{0, 0}));
    // Column 1 differs from column 2, so the inset must reach 2, half the width, where no column
    // remains. The rows are all alike and need none.
    EXPECT_EQ(insetOf(stripes), (Size{2, 0}));

    Texture& shown = frameOf(card)->texture();
    addSprite(make<SpriteFrame>("card", &shown, Rect{0, 0, 9, 7}), {0, 0, 9, 7});
    draw();
    // Drawing has handed the pixels over to the graphics card, so a new frame on the same texture
    // can't compare them and gives no answer, which differs from an inset of zero.
    EXPECT_EQ(make<SpriteFrame>("card", &shown, Rect{0, 0, 9, 7})->evenInset(), std::nullopt);
}

// Sampling the nearest texel along an axis where filtering meets only alike ones gives the same
// pixels; the pieces that do so are drawn first, on their own.
TEST_F(Rendering, AnEvenCardIsDrawnJustAsFilteringWouldDrawIt) {
    Image picture = Image::filled(30, 30, kClear);
    for (int y = 2; y < 28; ++y) {
        const auto shade = std::uint8_t(8 * y);
        for (int x = 2; x < 28; ++x) picture.at(x, y) = {shade, 0, std::uint8_t(255 - shade), 200};
    }
    for (int y = 9; y < 21; ++y) std::fill_n(&picture.at(2, y), 26, kGreen);
    // The white corners spoil columns 2 and 27, so columns 3 to 26 are alike. The green band makes
    // rows 9 to 20 alike, hence the inset of 3 and 9.
    picture.at(2, 2) = picture.at(27, 27) = kWhite;
    SpriteFrame* even = frameOf(picture);
    ASSERT_EQ(even->evenInset(), (Size{3, 9}));
    addSprite(solidFrame({100, 100}, kBlue), {0, 0, 100, 100});
    // Half a pixel off the grid, so filtering really mixes neighbouring texels along x and a wrong
    // choice of pieces would show.
    auto* card = fit(scene()->add(make<NineSliceSprite>(even, Rect{}), {}), {0.5f, 10, 90, 80});
    const Image drawn = draw();
    // One call for the background and two for the card: the pieces that take the nearest texel,
    // then the filtered ones.
    EXPECT_EQ(drawCalls(), 1 + 2);

    // Its pixels on the graphics card, the frame no longer tells, and all is filtered.
    auto* uneven = make<SpriteFrame>("uneven", &even->texture(), Rect::of(even->texture().size()));
    ASSERT_EQ(uneven->evenInset(), std::nullopt);
    card->setFrame(uneven);
    fit(card, {0.5f, 10, 90, 80});
    EXPECT_EQ(draw().pixels, drawn.pixels);
    EXPECT_EQ(drawCalls(), 1 + 1);
}

// The cover has a clear pixel in two opposite corners, and one column off each side is enough to
// avoid both. A sprite behind on whole pixels is cut into four, while one that starts at 0.5 stays
// whole, as new edges could change its filtered pixels.
TEST_F(Rendering, AnOpaqueSpriteHidesOnlyWhatCuttingLeavesAlike) {
    Image picture = quadrants(30);
    picture.at(0, 0) = picture.at(29, 29) = {};
    SpriteFrame* cover = frameOf(picture);
    ASSERT_EQ(cover->opaqueInset(), (Size{1, 0}));
    for (const auto& [behind, cut] :
         {std::pair{Rect{0, 0, 100, 100}, true}, {Rect{0.5f, 0, 100, 100}, false}}) {
        scene()->removeAllChildren();
        addSprite(frameOf(quadrants(100)), behind);
        const Image bare = draw();
        addSprite(cover, {20, 20, 60, 60});
        const Image covered = draw();
        EXPECT_EQ(quadsDrawn(), cut ? 4 + 1 : 1 + 1);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const bool isOnCover = std::min(x, y) >= 20 && std::max(x, y) < 80;
                ASSERT_TRUE(isOnCover || covered.at(x, y) == bare.at(x, y)) << x << ", " << y;
            }
        }
    }
}

TEST_F(Rendering, AFadedSpriteBlendsAmongOpaqueOnesOfItsTexture) {
    addLayer(scene(), kBlue);
    SpriteFrame* red = solidFrame({4, 4}, kRed);
    addSprite(red, {0, 0, 10, 10});
    addSprite(red, {10, 0, 10, 10})->setOpacity(128);
    addSprite(red, {20, 0, 10, 10});
    draw();
    EXPECT_EQ(pixelAt({5, 5}), kRed);
    EXPECT_THAT(pixelAt({15, 5}), looksLike({128, 0, 127}));
    // The layer takes one call and the three sprites share the other. If fading broke the batch,
    // there would be four.
    EXPECT_EQ(drawCalls(), 2);
}

// The one quad left is the blue sprite, which reaches five points past the view on each side. The
// others are hidden beneath it, start just at the right edge, are fully faded, have no size, no
// valid place or no picture, or lie outside the window that clips them.
TEST_F(Rendering, LeavesOutWhatCannotBeSeen) {
    SpriteFrame* red = solidFrame({4, 4}, kRed);
    addSprite(red, {0, 0, 10, 10});
    addSprite(solidFrame({4, 4}, kBlue), {-5, -5, 110, 110});
    addSprite(red, {100, 0, 10, 10});
    addSprite(red, {0, 0, 10, 10})->setOpacity(0);
    addSprite(red, {0, 0, 10, 10})->setScale(0);
    addSprite(red, {NAN, 0, 10, 10});
    addSprite(frameOf({4, 4, {}}), {0, 0, 10, 10});
    auto* window = fit(scene()->add(make<Node>(), {}), {0, 0, 10, 10});
    window->setClipsChildren(true);
    window->add(make<Sprite>(red), {50, 50});
    draw();
    EXPECT_EQ(quadsDrawn(), 1);
    EXPECT_EQ(countPixels(kBlue), 100 * 100);
}

TEST_F(Rendering, OnlyAWholeOpaqueCoverHidesWhatIsBehindIt) {
    // Each gap lets a little red through at the corner: opacity 254 leaves 1/255 of it, a shift by
    // 1 bares column 0, and a square turned by 45 degrees about its middle misses the corners of
    // the view.
    const std::function<void(Node*)> gaps[] = {[](Node* cover) { cover->setOpacity(254); },
                                               [](Node* cover) { cover->setX(1); },
                                               [](Node* cover) {
                                                   cover->setAnchorPoint(anchor::middle);
                                                   cover->setPosition({50, 50});
                                                   cover->setRotation(45);
                                               }};
    for (const auto& openGap : gaps) {
        scene()->removeAllChildren();
        addLayer(scene(), kRed);
        openGap(addLayer(scene(), kBlue));
        draw();
        EXPECT_GT(pixelAt({0, 0}).r, 0);
    }
    scene()->removeAllChildren();
    draw();
    EXPECT_EQ(paintedBox(), Rect{}) << "the frame before shows through";
}

TEST_F(Rendering, ClipsNestAndEnd) {
    auto* outer = fit(scene()->add(make<Node>(), {}), {10, 10, 50, 50});
    auto* inner = fit(outer->add(make<Node>(), {}), {30, -20, 50, 50});
    outer->setClipsChildren(true);
    inner->setClipsChildren(true);
    addLayer(inner, kRed)->setPosition({-40, 10});
    draw();
    // The inner box spans 40 to 90 by -10 to 40 in the scene, and the outer one 10 to 60 both
    // ways. They share 40 to 60 by 10 to 40.
    EXPECT_EQ(paintedBox(), (Rect{40, 10, 20, 30}));

    // This layer lies outside both boxes and comes after them, so a clip that had not ended would
    // swallow it.
    fit(addLayer(scene(), kBlue), {90, 90, 10, 10});
    draw();
    EXPECT_EQ(countPixels(kBlue), 100);
}

TEST_F(Rendering, DrawsMoreQuadsThanOneCallCanIndex) {
    std::vector<Quad> quads(Batch::kMostQuads, {{0, 0, 1, 1}, {0, 0, 1, 1}});
    // One quad past the limit, put where no other lies, so its pixel proves that the second call
    // drew it.
    quads.push_back({{9, 9, 1, 1}, {0, 0, 1, 1}});
    renderer().beginFrame(view());
    renderer().draw(solidFrame({1, 1}, kRed)->texture(), quads, {}, {});
    renderer().endFrame();
    EXPECT_EQ(view().capture().at(9, 90), kRed);
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Rendering, CollectingAFrameOfMovingNodesAllocatesNothing) {
    SpriteFrame* frame = solidFrame({9, 9}, kRed);
    auto* mover = scene()->add(make<ClippingNode>(make<Sprite>(frame), 0.5f), {-500, 0});
    for (int i = 0; i < 200; ++i) mover->addChild(make<NineSliceSprite>(frame, Rect{}));
    draw();
    // The first frame was drawn far outside the view. Moving the parent gives its children new
    // places and brings their quads into sight, so the counted frame can't live on the results of
    // the last one.
    mover->setPosition({50, 50});
    // Ending the frame is not counted, since the driver allocates as it likes.
    EXPECT_EQ(countAllocations([] {
                  renderer().beginFrame(view());
                  scene()->visit(renderer(), {});
              }),
              0);
    renderer().endFrame();
    // 200 sprites of nine slices make 1800 quads, and the stencil adds to them.
    EXPECT_GT(quadsDrawn(), 1800);
}

TEST_F(Rendering, LayersAreFilledWithTheirColours) {
    scene()->addChild(make<GradientLayer>(Color{200, 0, 0}, Color{0, 0, 200}));
    fit(addLayer(scene(), {255, 255, 255, 51}), {50, 0, 50, 100});
    draw();
    EXPECT_THAT(pixelAt({10, 99}), looksLike({200, 0, 0}));
    EXPECT_THAT(pixelAt({10, 25}), looksLike({50, 0, 150}));
    // The white layer has alpha 51, a fifth, so blue becomes 200 * 4/5 + 51 = 211 and the other
    // two channels 51.
    EXPECT_THAT(pixelAt({60, 0}), looksLike({51, 51, 211}));
}

TEST_F(Rendering, StatisticsShowWhatTheSceneDraws) {
    director().setView(GLView::create("Statistics", {200, 100}));
    director().setShowsStatistics(true);
    const Image first = draw();
    EXPECT_GT(countPixels(kWhite), 0);
    EXPECT_EQ(drawCalls(), 1);
    addSprite(solidFrame({4, 4}, kBlack), {0, 0, 10, 10});
    draw();
    int changed = 0;
    // The band starts at 30, above the sprite, which ends at 10, so a change in here comes from
    // the text.
    for (int y = 30; y < 90; ++y) {
        for (int x = 0; x < 200; ++x)
            changed += pixelAt({float(x), float(y)}) != first.at(x, 99 - y);
    }
    EXPECT_GT(changed, 0) << "the two lines above the frame rate";
}

}  // namespace
