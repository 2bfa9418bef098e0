/*
 * Drives a scroll view with touches, wheel turns and ticks, and checks its offset and what it
 * tells others. Button phases and, where a test asks for them, the view's own reports go into one
 * list, so their order can be checked as well. The last tests remove the view from inside its
 * callbacks, while a gesture is still being handled.
 */
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>

#include "engine/ui/Panel.h"
#include "tests/engine/ui/Gestures.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

struct ReportingView : ScrollView {
    using ScrollView::ScrollView;
    void reportScroll() override {
        // Calling an empty std::function throws, and most tests set none.
        if (onReport) onReport(*this);
    }
    std::function<void(ScrollView&)> onReport;
};

/// A view of 400 by 600 at the window's origin onto 5000 points, all covered by one button.
class ScrollViewTest : public testing::Test {
protected:
    ScrollViewTest() {
        runScene()->addChild(view);
        view->setContentSize({400, 5000});
        button->setSize(view->contentSize());
        button->setTouchEnabled(true);
        button->setTouchCallback(
            [this](Widget*, Widget::TouchPhase phase) { events.push_back(nameOf(phase)); });
        view->content().addChild(button);
    }

    // Replaces the scene while the fixture still exists, because the button's callback points to
    // it.
    ~ScrollViewTest() override { runScene(); }

    void recordReports() {
        view->onReport = [this](ScrollView& scrolled) {
            events.emplace_back(scrolled.isDragging() ? "dragging" : "free");
        };
    }

    // The distance from the top. Content of 5000 in a view of 600 has offsets from 600 - 5000 =
    // -4400 at the top to 0 at the bottom.
    float scrolled() const { return view->contentOffset().y + 4400; }
    void scrollTo(float distance) { view->setContentOffset({0, distance - 4400}); }

    // Holds the view itself, so that a test can take it off the scene and still ask it questions.
    Ref<ReportingView> view = make<ReportingView>(Size{400, 600});
    Ref<Panel> button = make<Panel>();
    std::vector<std::string> events;
};

TEST_F(ScrollViewTest, KeepsAnOffsetWithinItsLimitsAndShortContentAtTheTop) {
    EXPECT_EQ(scrolled(), 0);
    view->setContentOffset({50, 99999});
    EXPECT_EQ(view->contentOffset(), (Vec2{0, 0}));
    view->setContentOffset({0, -99999});
    EXPECT_EQ(scrolled(), 0);

    view->setContentSize({400, 200});
    swipe({200, 100}, {0, 40}, 5);
    wait(2);
    // Content of 200 in a view of 600 rests at 600 - 200 = 400, which puts it at the top, even
    // after a drag.
    EXPECT_EQ(view->contentOffset(), (Vec2{0, 400}));
}

TEST_F(ScrollViewTest, ATapThatSlipsStillClicks) {
    recordReports();
    input().touchDown(0, {200, 100});
    input().touchUp(0, {203, 108});
    wait(1);
    // Lifting at another point counts as a move first. The slip is too short for a drag, so the
    // view reports nothing.
    EXPECT_THAT(events, ElementsAre("began", "moved", "ended"));
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, ADragCancelsThePressFirstAndFollowsTheFinger) {
    recordReports();
    input().touchDown(0, {200, 100});
    input().touchMove(0, {250, 400});
    // The content follows the full 300, with nothing lost to the slip that a tap is allowed; the
    // sideways 50 is ignored, as the content is no wider than the view.
    EXPECT_EQ(scrolled(), 300);
    wait(0.2f);
    input().touchUp(0, {250, 400});
    wait(1);
    EXPECT_EQ(scrolled(), 300) << "a finger that rested throws nothing";
    EXPECT_THAT(events, ElementsAre("began", "moved", "cancelled", "dragging", "free"));
}

TEST_F(ScrollViewTest, ReportsTheEndOfADragHoweverItComes) {
    const std::function<void()> endings[] = {
        [] { input().cancelTouches(); },
        [&] {
            view->setVisible(false);
            // The drag has to end at the latest with this move, which reaches a hidden view.
            input().touchMove(0, {200, 350});
            view->setVisible(true);
        },
        [&] { view->removeFromParent(); },
    };
    recordReports();
    for (const auto& end : endings) {
        input().touchDown(0, {200, 100});
        input().touchMove(0, {200, 300});
        events.clear();
        end();
        EXPECT_THAT(events, ElementsAre("free"));
    }
}

TEST_F(ScrollViewTest, GlidesOnAtTheFingersSpeedAndSlowsToRest) {
    swipe({200, 100}, {0, 30}, 10);
    tick();
    // The finger was lifted at 30 a tick, so the first tick of the glide adds about 30 to the 300
    // dragged.
    EXPECT_NEAR(scrolled(), 330, 1);
    wait(3);
    const float rest = scrolled();
    EXPECT_NEAR(rest, 1130, 100);
    tick();
    EXPECT_EQ(scrolled(), rest);
}

TEST_F(ScrollViewTest, ATouchStopsAGlideWithoutPressing) {
    swipe({200, 100}, {0, 30}, 10);
    tick(5);
    events.clear();
    const float caught = scrolled();
    tap({200, 300});
    wait(1);
    EXPECT_EQ(scrolled(), caught);
    tap({200, 300});
    // Both events belong to the second tap; the first one was used up by stopping the glide.
    EXPECT_THAT(events, ElementsAre("began", "ended"));
}

TEST_F(ScrollViewTest, ResistsBeyondAnEndAndCanBeCaughtWhileSpringingBack) {
    swipe({200, 500}, {0, -40}, 10);
    EXPECT_NEAR(scrolled(), -130, 50);
    tick(4);
    const float caught = scrolled();
    input().touchDown(0, {200, 300});
    input().touchMove(0, {200, 280});
    // Beyond the end, a finger's 20 moves the content by only about a third of that.
    EXPECT_NEAR(scrolled(), caught - 7, 4);
    input().touchUp(0, {200, 280});
    wait(1);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, AGlideOvershootsAnEndOnlyIfItBounces) {
    for (const bool bounces : {true, false}) {
        view->setBounces(bounces);
        scrollTo(4000);
        swipe({200, 100}, {0, 60}, 5);
        float furthest = 0;
        for (int i = 0; i < 90; ++i, tick()) furthest = std::max(furthest, scrolled());
        // The drag ends at 4300, 100 short of the end, so the glide runs into it. Without bouncing
        // the tolerance is 0: not a single tick may show more than 4400.
        EXPECT_NEAR(furthest, bounces ? 4510 : 4400, bounces ? 70 : 0);
        EXPECT_EQ(scrolled(), 4400);
    }
}

TEST_F(ScrollViewTest, ASecondFingerNeitherPressesNorSteers) {
    input().touchDown(0, {200, 100});
    input().touchMove(0, {200, 200});
    events.clear();
    input().touchDown(1, {100, 100});
    input().touchUp(1, {100, 500});
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(scrolled(), 100);
    EXPECT_THAT(events, ElementsAre());
    // The first finger is still down and must not be carried over into the next test.
    input().cancelTouches();
}

TEST_F(ScrollViewTest, TheWheelEasesAndAddsUp) {
    input().wheel({200, 300}, -1);
    tick();
    EXPECT_NEAR(scrolled(), 40, 30);
    input().wheel({200, 300}, -1);
    wait(1);
    // Each notch is worth 130. The second one adds to the target of the first, not to the place
    // reached after one tick.
    EXPECT_EQ(scrolled(), 260);
    input().wheel({200, 300}, 50);
    wait(1);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, TakesNoInputOutsideItsBoxOrWhileHidden) {
    scrollTo(1000);
    for (const Vec2 point : {Vec2{200, 700}, Vec2{200, 100}}) {
        swipe(point, {0, 30}, 5);
        input().wheel(point, -1);
        wait(1);
        // The first round tries a point above the visible view, the second a point inside the
        // hidden one.
        view->setVisible(false);
    }
    EXPECT_EQ(scrolled(), 1000);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(ScrollViewTest, AReportMayRemoveTheView) {
    view->onReport = [](ScrollView& scrolled) { scrolled.removeFromParent(); };
    // Leaves the scene as the holder of the view, so that removing it can destroy it in the middle
    // of its own report.
    view = nullptr;
    swipe({200, 100}, {0, 30}, 5);
    EXPECT_TRUE(director().runningScene()->children().empty());
}

TEST_F(ScrollViewTest, ACancelledPressMayRemoveTheView) {
    button->setTouchCallback([this](Widget*, Widget::TouchPhase phase) {
        // The cancellation comes before the drag starts, so the view must notice that it has been
        // removed and start none.
        if (phase == Widget::TouchPhase::Cancelled) view->removeFromParent();
    });
    swipe({200, 100}, {0, 30}, 5);
    EXPECT_FALSE(view->isDragging());
}

}  // namespace
