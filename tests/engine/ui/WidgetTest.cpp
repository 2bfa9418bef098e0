/*
 * Drives widgets by touches and drawing on a surface of 320 by 240 and compares what they log or
 * paint. Touch tests let callbacks write into the shared events and then match the whole list, so
 * the order counts too. Picture tests read the drawn pixels, so draw() has to come after the last
 * change and before the reading.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "tests/engine/text/FontFixtures.h"
#include "tests/engine/ui/Gestures.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/Warnings.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

class WidgetTest : public DrawingTest {
protected:
    WidgetTest() : DrawingTest({320, 240}) {}

    /// A touchable square of 100 at the parent's origin, which logs its phases.
    Widget* addSquare(Node* parent, const std::string& prefix = "") {
        auto* square = parent->add(make<Panel>(), {});
        square->setSize({100, 100});
        square->setTouchEnabled(true);
        square->setTouchCallback([this, prefix](Widget*, Widget::TouchPhase phase) {
            events.push_back(prefix + nameOf(phase));
        });
        return square;
    }

    /// 12 by 12: white inside a red border of 2.
    std::string writeFramedPicture() {
        Image image = Image::filled(12, 12, kRed);
        for (int i = 0; i < 64; ++i) image.at(2 + i % 8, 2 + i / 8) = kWhite;
        image.save(folder.path("framed.png"));
        return folder.path("framed.png");
    }

    Label* blocks(const std::string& text) {
        return Label::withBitmapFont(text, writeBlockFont(folder, "blocks.fnt"), 0);
    }

    TemporaryFolder folder;
    std::vector<std::string> events;
};

TEST_F(WidgetTest, APressEndsOnlyWhenItIsLiftedOnTheWidget) {
    Widget* square = addSquare(scene());
    // From x = 50 the first swipe ends at 60, on the square, and the second at 110, beyond its
    // edge at 100.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {
             swipe({50, 50}, {10, 0}, 1);
         },
         "ended"},
        {[] {
             swipe({50, 50}, {60, 0}, 1);
         },
         "cancelled"},
        {[&] {
             input().touchDown(0, {50, 50});
             square->setVisible(false);
             input().touchUp(0, {50, 50});
             square->setVisible(true);
         },
         "cancelled"},
        {[&] {
             input().touchDown(0, {50, 50});
             // The finger lifts over a square that is back in place, yet leaving the tree has
             // already ended its press.
             square->removeFromParent();
             scene()->addChild(square);
             input().touchUp(0, {50, 50});
         },
         "cancelled"},
    };
    for (const auto& [gesture, last] : cases) {
        events.clear();
        gesture();
        // How many moves a gesture reports does not matter here; with them gone, exactly one
        // beginning and one end must be left.
        std::erase(events, "moved");
        EXPECT_THAT(events, ElementsAre("began", last));
    }
}

TEST_F(WidgetTest, TakesNoTouchWhileDisabledHiddenOrClipped) {
    Widget* parent = addSquare(scene());
    parent->setTouchEnabled(false);
    // The child covers 50 to 150, so (70, 70) lies on both squares, and (120, 120) on the child
    // but outside the parent that clips it. The closing tap shows that a disabled parent does not
    // disable its child.
    addSquare(parent)->setPosition({50, 50});
    tap({20, 20});
    parent->setVisible(false);
    tap({70, 70});
    parent->setVisible(true);
    parent->setClipsChildren(true);
    tap({120, 120});
    EXPECT_THAT(events, ElementsAre());
    tap({70, 70});
    EXPECT_THAT(events, ElementsAre("began", "ended"));
}

TEST_F(WidgetTest, FollowsOneFingerAndShieldsWhatItCoversFromAll) {
    addSquare(scene(), "under ");
    Widget* over = addSquare(scene());
    input().touchDown(0, {50, 50});
    // Finger 1 taps while finger 0 holds the upper square: neither that square nor the one beneath
    // may log it.
    tap({60, 60}, 1);
    input().touchUp(0, {50, 50});
    EXPECT_THAT(events, ElementsAre("began", "ended"));

    events.clear();
    over->setSwallowsTouches(false);
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("began", "under began", "ended", "under ended"));
}

TEST_F(WidgetTest, ACallbackReplacesTheOldOneAndMayReplaceItselfOrRemoveItsWidget) {
    // Forty characters exceed the buffer that common std::string implementations keep inline, so
    // the captured copy lives on the heap. The callback reads it after replacing itself, which
    // works only while the running closure is kept alive.
    const std::string first(40, '1');
    addSquare(scene())->setClickCallback([this, first](Widget* widget) {
        widget->setClickCallback([this](Widget* again) {
            again->removeFromParent();
            events.emplace_back("second");
        });
        events.push_back(first);
    });
    for (int i = 0; i < 3; ++i) tap({50, 50});
    EXPECT_THAT(events, ElementsAre(first, "second"));
}

TEST_F(WidgetTest, AnImageTakesItsPicturesSizeUntilItIsGivenOne) {
    const std::string file = writeFramedPicture();
    auto* image = scene()->add(make<ImageView>(file, TextureKind::File), {100, 100});
    EXPECT_EQ(image->size(), (Size{12, 12}));
    image->setSize({60, 40});
    // The insets of 4 enclose the border of 2, so stretching leaves the border as it is: white
    // fills 60 - 4 by 40 - 4, which is 56 by 36.
    image->setCapInsets({4, 4, 4, 4});
    image->loadTexture(file, TextureKind::File);
    draw();
    EXPECT_EQ(paintedBox(), (Rect{70, 80, 60, 40}));
    EXPECT_EQ(countPixels(looksLike(kWhite)), 56 * 36);
    EXPECT_EQ(image->shownImage(), file);
    EXPECT_TRUE(image->children().empty());

    image->loadTexture("absent.png", TextureKind::Frame);
    draw();
    EXPECT_EQ(paintedBox(), Rect{});
    EXPECT_EQ(takeWarnings("absent.png"), 1);
}

TEST_F(WidgetTest, OpacityReachesItsPictureAndItsChildrenOnce) {
    auto* image = scene()->add(make<ImageView>(), {50, 50});
    image->setPicture(solidFrame({20, 20}, kWhite));
    // The image's corner is at (40, 40), so the text lands at (100, 50). Its green must come out
    // as 128: fading it twice would give about 64, and the parent's red tint would turn it black.
    image->add(make<Text>(blocks("A")), {60, 10})->setColor({0, 255, 0});
    image->setColor({255, 0, 0});
    image->setOpacity(128);
    draw();
    EXPECT_THAT(pixelAt({50, 50}), looksLike({128, 0, 0}));
    EXPECT_THAT(pixelAt({100, 50}), looksLike({0, 128, 0}));
}

TEST_F(WidgetTest, ATextFollowsItsLabelUntilItsSizeBoxesIt) {
    auto* text = make<Text>(blocks("A"));
    text->setText("AA");
    text->label().setFontSize(40);
    EXPECT_FLOAT_EQ(text->width(), 40);
    text->setSize({100, 60});
    text->setText("AAA");
    EXPECT_EQ(text->size(), (Size{100, 60}));
    EXPECT_EQ(text->shownText(), "AAA");
    EXPECT_TRUE(text->children().empty());
}

TEST_F(WidgetTest, AButtonShrinksWhileTheFingerIsOnIt) {
    auto* button = make<Button>(solidFrame({200, 80}, kBlue), [&](Widget*) { events = {"click"}; });
    scene()->add(button, {150, 100});
    const auto widthWithFingerAt = [&](Vec2 point) {
        input().touchMove(0, point);
        draw();
        return paintedBox().width;
    };
    // The button spans 50 to 250 and, shrunk to 190, 55 to 245. A finger at 52 is on it by its
    // full size alone, so the hit test must not use the shrunk one.
    input().touchDown(0, {52, 100});
    EXPECT_EQ(widthWithFingerAt({52, 100}), 190);
    EXPECT_EQ(widthWithFingerAt({10, 100}), 200);
    input().touchUp(0, {52, 100});
    EXPECT_THAT(events, ElementsAre("click"));
}

TEST_F(WidgetTest, ALoadingBarCutsItsPictureRatherThanSqueezingIt) {
    auto* bar = make<LoadingBar>(SpriteFrame::fromFile(writeFramedPicture()));
    scene()->add(bar, {6, 6})->setPercent(50);
    draw();
    EXPECT_EQ(paintedBox(), (Rect{0, 0, 6, 12}));
    // Squeezed to half, the picture would have its right border at x = 5; cut, it still shows
    // white there.
    EXPECT_THAT(pixelAt({5, 6}), looksLike(kWhite));
    bar->setPercent(250);
    EXPECT_EQ(bar->percent(), 100);
}

TEST_F(WidgetTest, AMenuCentresItsColumnAndClicksEachItem) {
    auto* menu = scene()->add(make<Menu>(20.0f), {100, 100});
    menu->addItem(blocks("AA"), [&] { events.emplace_back("upper"); });
    menu->addItem(blocks("AA"), [&] { events.emplace_back("lower"); });
    // The middle tap falls into the gap of 20 around the menu's centre and must click nothing.
    for (const float y : {132.0f, 100.0f, 68.0f}) tap({100, y});
    EXPECT_THAT(events, ElementsAre("upper", "lower"));
}

}  // namespace
