/*
 * Runs actions on a node of the running scene, moves the engine's clock on by hand and checks
 * where the node stands. A tick is a sixtieth of a second, so test::tick(6) passes 0.1 s and
 * test::wait takes seconds. Several actions may run on the node at once, and their effects
 * combine.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "tests/support/Allocations.h"
#include "tests/support/DrawingTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Actions : public testing::Test {
protected:
    Node* node = test::runScene()->add(make<Node>(), {});
};

TEST_F(Actions, EndExactlyOnTheirTargetsAtTheirTime) {
    node->run(together(moveTo(0.1f, {60, 0}), scaleTo(0.2f, 3), fadeOut(0.2f), rotateBy(0.2f, 90)));
    test::tick(6);
    EXPECT_EQ(node->x(), 60);
    EXPECT_NEAR(node->scaleY(), 2, 1e-4);
    EXPECT_NEAR(node->opacity(), 128, 1);
    test::tick(6);
    EXPECT_EQ(node->scaleX(), 3);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->rotation(), 90);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, StepsShorterThanATickLoseNoTime) {
    int rounds = 0;
    // One round lasts 0.01 s and a tick about 0.0167 s. Reaching 1000 rounds in 10 s needs the
    // time left over from one step to go into the next within the same tick.
    node->run(forever(sequence(moveBy(0.004f, {1, 0}), delay(0.006f), call([&] { ++rounds; }))));
    test::wait(10);
    EXPECT_NEAR(rounds, 1000, 1);
    EXPECT_NEAR(node->x(), 1000, 1);
}

TEST_F(Actions, RepeatsCountAndAnEndlessInstantDoesNotHang) {
    int counted = 0;
    int endless = 0;
    node->run(repeat(3, call([&] { ++counted; })));
    // The call takes no time, so the endless repeat has to yield after one round a tick: five
    // ticks, five calls.
    node->run(forever(call([&] { ++endless; })));
    test::tick(5);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(endless, 5);
}

TEST_F(Actions, MovesByAddUpAndCurvesPassTheirMiddle) {
    node->run(moveBy(1, {10, 0}, Ease::SineOut));
    node->run(moveBy(1, {0, 20}));
    test::wait(0.5f);
    // Half-way, SineOut gives 10 * sin(45°) = 7.071.
    EXPECT_NEAR(node->x(), 7.071, 1e-2);
    test::wait(0.5f);
    EXPECT_NEAR(node->y(), 20, 1e-3);

    node->run(curveTo(1, {10, 120}, {110, 120}, {110, 20}));
    test::wait(0.5f);
    // The curve starts at (10, 20), so its middle is x = (10 + 3 * 10 + 3 * 110 + 110) / 8 = 60
    // and y = (20 + 3 * 120 + 3 * 120 + 20) / 8 = 95.
    EXPECT_NEAR(node->x(), 60, 1e-2);
    EXPECT_NEAR(node->y(), 95, 1e-2);
}

TEST_F(Actions, BlinksAndFrameAnimationsShowEachPhase) {
    auto* sprite = node->add(make<Sprite>(), {});
    sprite->run(
        animate({test::solidFrame({1, 1}, {}), nullptr, test::solidFrame({2, 2}, {})}, 0.5f));
    node->run(blink(1, 4));
    std::vector<float> widths;
    int blinks = 0;
    for (bool wasVisible = true; node->hasActions(); wasVisible = node->isVisible()) {
        test::tick();
        blinks += wasVisible && !node->isVisible();
        // Notes changes only, so the null frame, which brings no width of its own, leaves no
        // entry.
        if (widths.empty() || widths.back() != sprite->width()) widths.push_back(sprite->width());
    }
    EXPECT_EQ(blinks, 4);
    EXPECT_TRUE(node->isVisible());
    EXPECT_THAT(widths, ElementsAre(1, 2));
}

TEST_F(Actions, ACallbackThatStopsItsActionOrRemovesItsNodeEndsTheSequence) {
    node->run(sequence(call([&] { node->stopAction(7); }), call([] { FAIL(); })), 7);
    node->run(moveBy(1, {60, 0}));
    test::tick(2);
    EXPECT_NEAR(node->x(), 2, 1e-3);

    node->run(together(sequence(removeSelf(), call([] { FAIL(); })), call([] { FAIL(); })));
    test::tick(2);
    EXPECT_TRUE(director().runningScene()->children().empty());
}

TEST_F(Actions, ATickInWhichNodesOnlyMoveAllocatesNothing) {
    node->run(
        forever(sequence(together(moveBy(0.1f, {5, 0}), scaleTo(0.1f, 2)), scaleTo(0.1f, 1))));
    node->scheduleEachTick("sink", [&](float) { node->setY(node->y() - 1); });
    // Keeps what the first tick sets up out of the count. The two seconds after it take in about
    // ten rounds of 0.2 s, restarts included.
    test::tick();
    EXPECT_EQ(test::countAllocations([] { test::wait(2); }), 0);
}

}  // namespace
