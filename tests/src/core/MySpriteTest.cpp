/*
 * Checks the touch button: its press effects, its touch area, and when a press turns into a click.
 * The fixture lays a small button over a large one, so a touch that the upper button refuses is
 * counted by the lower. A press belongs to one finger from touch to release, and dragging,
 * cancelling or leaving the scene ends it without a click.
 */
#include "core/MySprite.h"

#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "tests/support/Warnings.h"
#include "tests/support/WidgetTest.h"

using namespace engine;
using test::tick;

namespace {

constexpr Vec2 kMiddle{300, 300};

/// A button of 100 by 100 above one that covers it.
class Buttons : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        scene()->add(MySprite::createEmpty(
                         {400, 400}, [this](auto*) { ++clicksBeneath; }, ClickAction::None),
                     kMiddle);
        // The holder stands between scene and button, so the tests can hide or clip an ancestor
        // instead of the button itself.
        holder = scene()->add(make<Node>(), {});
        button =
            holder->add(MySprite::createEmpty({100, 100}, [this](auto*) { ++clicks; }), kMiddle);
    }

    /// Presses the button, moves through the offsets and lifts; returns whether that was a click.
    bool dragClicks(std::initializer_list<Vec2> offsets) {
        // Needs at least one offset, since the finger lifts at the last one; a single zero offset
        // is a plain press. The tick is there because a shrinking button calls back only after the
        // release.
        clicks = 0;
        input().touchDown(0, kMiddle);
        for (const Vec2 offset : offsets) input().touchMove(0, kMiddle + offset);
        input().touchUp(0, kMiddle + offsets.end()[-1]);
        tick();
        return clicks == 1;
    }

    Node* holder = nullptr;
    MySprite* button = nullptr;
    int clicks = 0;
    int clicksBeneath = 0;
};

// The press first sets the scale to 1 and within 0.1 seconds brings it to 0.8 * 0.95 = 0.76. The
// release restores 0.8, not 1, and the callback waits for the next tick.
TEST_F(Buttons, ShrinksFromItsOwnScaleAndCallsBackJustAfterTheRelease) {
    button->setScale(0.8f);
    input().touchDown(0, kMiddle);
    EXPECT_EQ(button->scaleX(), 1);
    test::wait(0.1f);
    EXPECT_FLOAT_EQ(button->scaleX(), 0.76f);
    input().touchUp(0, kMiddle);
    EXPECT_EQ(clicks, 0);
    tick();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->scaleY(), 0.8f);
    EXPECT_EQ(clicksBeneath, 0);
}

// Unlike the shrinking effect, this one calls back within the release, so no tick is needed.
TEST_F(Buttons, AGreyButtonCallsBackAtOnce) {
    button->setClickEffect(ClickAction::Grey);
    input().touchDown(0, kMiddle);
    EXPECT_EQ(button->color(), colors::grey);
    input().touchUp(0, kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->color(), colors::white);
}

TEST_F(Buttons, OneThatCannotBePressedLetsTheTouchThrough) {
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { on ? button->setEnabled(false) : button->setVisible(true); },
        [&](bool on) { button->setVisible(!on); },
        [&](bool on) { holder->setVisible(!on); },
        [&](bool on) { holder->setClipsChildren(on); },
    };
    int round = 0;
    for (const auto& obstruct : obstacles) {
        ++round;
        for (const bool on : {true, false}) {
            obstruct(on);
            click(kMiddle);
            // The count rises only while the obstacle is on. In the second half of a round the
            // upper button takes the click, so the value must stay the same.
            EXPECT_EQ(clicksBeneath, round);
        }
        EXPECT_EQ(clicks, round);
    }
    // The global switch stops both buttons, so the total stays at the two clicks of each round.
    UITools::getInstance()->setBtnTouchEnable(false);
    click(kMiddle);
    EXPECT_EQ(clicks + clicksBeneath, 2 * round);
}

// Doubling 100 gives an area of 200, which reaches 100 to either side of the middle: 99 hits and
// 101 falls through to the button beneath.
TEST_F(Buttons, TheTouchAreaIsCentred) {
    button->setTouchAreaSizeScale(2);
    for (const float offset : {-101, -99, 99, 101}) click(kMiddle + Vec2{offset, offset});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(clicksBeneath, 2);
}

// A button that keeps its touches tolerates a move of 45 but not 60, and coming back does not
// revive the press. One that shares them gives up after just over 10 along one axis, vertical at
// first and horizontal after the second switch, yet allows 40 along the other.
TEST_F(Buttons, ADragAbandonsThePress) {
    EXPECT_TRUE(dragClicks({{0, 45}}));
    EXPECT_FALSE(dragClicks({{0, 60}, {0, 0}}));
    button->setIsSwallowTouch(false);
    EXPECT_TRUE(dragClicks({{40, 10}}));
    EXPECT_FALSE(dragClicks({{0, -11}}));
    button->setIsSwallowVertical(false);
    EXPECT_TRUE(dragClicks({{10, 40}}));
    EXPECT_FALSE(dragClicks({{11, 0}}));
}

TEST_F(Buttons, OnlyTheFingerThatHoldsItCanClickIt) {
    input().touchDown(1, kMiddle);
    click(kMiddle);
    EXPECT_EQ(clicks, 0);

    // Moving away makes the first finger lose the button, so a new finger can take it. When the
    // first one lifts over the button later, that must not count.
    input().touchMove(1, {0, 0});
    tick();
    input().touchDown(2, kMiddle);
    input().touchUp(1, kMiddle);
    tick();
    EXPECT_EQ(clicks, 0);
    input().touchUp(2, kMiddle);
    tick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, AnInterruptedPressIsDroppedAndTheButtonWorksAgain) {
    const auto leaveAndReturn = [&] {
        button->removeFromParentAndCleanup(false);
        holder->addChild(button);
    };
    const std::function<void()> interruptions[] = {
        [] { input().cancelTouches(); },
        leaveAndReturn,
        [&] {
            // Lifts first, so the click is already due at the next tick; leaving the scene before
            // then has to cancel it.
            input().touchUp(0, kMiddle);
            leaveAndReturn();
        },
    };
    for (const auto& interrupt : interruptions) {
        input().touchDown(0, kMiddle);
        test::wait(0.1f);
        interrupt();
        input().touchUp(0, kMiddle);
        tick();
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(button->scaleX(), 1);
        EXPECT_TRUE(dragClicks({{}}));
        clicks = 0;
    }
}

// Without a picture the sprite has no size, so the press goes through to the fixture's button at
// the same place; its own callback would fail the test.
TEST_F(Buttons, AMissingFrameGivesNoTouchArea) {
    holder->add(MySprite::createWithSpriteFrameName("missing.png", [](auto*) { FAIL(); }), kMiddle);
    EXPECT_EQ(test::takeWarnings("missing.png"), 1);
    EXPECT_TRUE(dragClicks({{}}));
}

TEST_F(Buttons, ALongCaptionStaysOnItsButtonAndFadesWithIt) {
    auto* captioned = scene()->add(
        captionedButton("common_btn_cancel.png", "A very long caption", 40, {}), kMiddle);
    draw();
    // Makes sure that something was drawn, because an empty picture would pass the next check as
    // well.
    EXPECT_GT(paintedBox().width, 0);
    EXPECT_LE(paintedBox().width, captioned->width());
    captioned->setOpacity(0);
    draw();
    EXPECT_EQ(paintedBox().width, 0);
}

}  // namespace
