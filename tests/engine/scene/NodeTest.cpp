/*
 * Tests the life of nodes: the order in which they enter, leave and die, what happens when the
 * tree changes during such a step, and how children are sorted, found and placed. The life cycle
 * tests put Witness nodes in the scene, which write their steps into the fixture's journal, and
 * compare the lines with the expected order. A Witness can also carry one deed that changes the
 * tree from inside a step. Ticks are driven by hand, so a test decides when delayed work such as a
 * scene change or the release of a node takes place.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/app/NotificationCenter.h"
#include "tests/support/Ticks.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Journal = std::vector<std::string>;

/// Writes each step of its life into a journal, and does something on one of them.
class Witness : public Scene {
public:
    Witness(Journal& journal, const std::string& name) : m_journal(journal) { setName(name); }
    // Writes to the journal from the destructor, so the journal must outlive each witness.
    ~Witness() override { m_journal.push_back(name() + " gone"); }

    // Holds one deed, and a second call replaces the first. Until it is called, the step to wait
    // for is empty and matches none.
    void on(const std::string& step, std::function<void()> deed) {
        m_step = step;
        m_deed = std::move(deed);
    }

private:
    void onEnter() override { note("enter"); }
    void onEnterTransitionFinished() override { note("entered"); }
    void onExitTransitionStarted() override { note("leaving"); }
    void onExit() override { note("exit"); }

    // The line is written before the deed runs, so steps that the deed sets off follow it in the
    // journal. Nothing is touched after the deed, which may remove this very node.
    void note(const std::string& step) {
        m_journal.push_back(name() + ' ' + step);
        if (step == m_step) m_deed();
    }

    Journal& m_journal;
    std::string m_step;
    std::function<void()> m_deed;
};

class LifeCycle : public testing::Test {
protected:
    // Ends the scene while the journal still exists, since the last witnesses write into it as
    // they go.
    void TearDown() override { director().shutDown(); }

    Witness* witness(const std::string& name) { return make<Witness>(journal, name); }

    Journal stepsOf(const std::string& name) const {
        Journal steps;
        for (const std::string& line : journal) {
            // The space after the name keeps "child" from matching "child-enter".
            if (line.starts_with(name + ' ')) steps.push_back(line.substr(name.size() + 1));
        }
        return steps;
    }

    Journal journal;
};

const Journal kWholeLife{"enter", "entered", "leaving", "exit", "gone"};

TEST_F(LifeCycle, TheOldSceneHasGoneBeforeTheNewOneEnters) {
    // The change is asked for in the middle of a tick. The running action finishes first, and the
    // old scene is destroyed before the new one enters, so the two never overlap.
    test::runScene(witness("old"))->run(call([&] {
        director().replaceScene(witness("new"));
        journal.push_back("tick goes on");
    }));
    journal.clear();
    test::tick();
    EXPECT_THAT(journal, ElementsAre("tick goes on", "old leaving", "old exit", "old gone",
                                     "new enter", "new entered"));
}

TEST_F(LifeCycle, ANodeAddedDuringAStepGetsEachStepOnce) {
    for (const std::string step : {"enter", "entered", "leaving"}) {
        auto* scene = witness("scene");
        // The child arrives while its parent is passing on the step. It must neither miss that
        // step nor get it twice.
        scene->on(step, [&] { scene->addChild(witness("child-" + step)); });
        test::runScene(scene);
        // Replaces the scene, which takes it and the child through the rest of their lives.
        test::runScene();
        EXPECT_EQ(stepsOf("child-" + step), kWholeLife) << step;
    }
}

TEST_F(LifeCycle, ANodeMayRemoveItselfOrItsParentInAnyStep) {
    for (const std::string step : {"entered", "leaving", "exit"}) {
        for (const bool removesParent : {false, true}) {
            Scene* scene = test::runScene();
            journal.clear();
            auto* parent = witness("parent");
            auto* child = witness("child");
            parent->addChild(child);
            child->on(step, [=] { (removesParent ? parent : child)->removeFromParent(); });
            scene->addChild(parent);
            // In the "entered" rounds the deed has already run inside addChild, so the parent may
            // be out of the scene by now. In the other rounds this call is what sets the deed off.
            parent->removeFromParent();
            test::tick();
            EXPECT_EQ(stepsOf("child"), kWholeLife) << step;
            EXPECT_EQ(stepsOf("parent"), kWholeLife) << step;
        }
    }
}

TEST_F(LifeCycle, ANodeThatASiblingRemovesFirstNeverEnters) {
    auto* scene = witness("scene");
    auto* first = scene->add(witness("first"), {});
    auto* second = scene->add(witness("second"), {});
    // The second child is taken out while the scene is still letting its children enter, so it
    // must be skipped, and without "enter" it gets no "exit" either.
    first->on("enter", [second] { second->removeFromParent(); });
    test::runScene(scene);
    EXPECT_THAT(stepsOf("second"), ElementsAre("gone"));
}

TEST_F(LifeCycle, ActionsAndTimersWaitOutsideTheSceneAndEndWithTheCleanUp) {
    Scene* scene = test::runScene();
    // The reference keeps the node alive while it is out of the scene.
    const Ref<Node> node = make<Node>();
    int runs = 0;
    node->scheduleEachTick("count", [&](float) { ++runs; });
    node->run(moveBy(1, {60, 0}));
    // The five ticks outside count for nothing, and the two inside run the timer twice. After the
    // first removal, without cleaning up, both go on where they stopped. The second ends them, so
    // the third round adds nothing: 2 + 2 + 0 = 4 runs. The action moves 60 points in a second,
    // one a tick, and ends at 4 too.
    for (const bool cleanUp : {false, true, true}) {
        test::tick(5);
        scene->addChild(node);
        test::tick(2);
        node->removeFromParentAndCleanup(cleanUp);
    }
    EXPECT_EQ(runs, 4);
    EXPECT_NEAR(node->x(), 4, 1e-3);
}

// A child, a listener, an action with a reference of its own and an observer could each keep the
// node or its belongings alive. After the ticks the count of objects must be back at the start,
// and the news must reach nobody.
TEST_F(LifeCycle, NothingOutlivesANodeThatNeverEntered) {
    const std::size_t before = Object::liveCount();
    auto* node = make<Node>();
    node->addChild(make<Node>());
    node->addListener();
    node->run(call([held = Ref(make<Node>())] { FAIL(); }));
    notifications().observe(node, "news", [](Object*) { FAIL(); });
    test::tick(2);
    notifications().post("news");
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Node, KeepsChildrenByZThenByArrivalAndFindsTheShallowestName) {
    auto* root = make<Node>();
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", -1}, {"c", 1}, {"d", 0}}) {
        auto* child = make<Node>();
        child->setName(name);
        root->addChild(child, z);
    }
    // Joining the others at 1 counts as a new arrival, so d goes behind a and c.
    root->childNamed("d")->setZOrder(1);
    std::string order;
    for (const auto& child : root->children()) order += child->name();
    EXPECT_EQ(order, "bacd");

    root->childNamed("b")->add(make<Node>(), {})->setName("d");
    // b is the first child, so a search that went down each branch first would find the deeper d.
    EXPECT_EQ(root->find("d")->parent(), root);
}

TEST(Node, MapsPointsThroughAnchorScaleAndClockwiseRotation) {
    auto* parent = make<Node>();
    parent->setPosition({100, 100});
    auto* node = parent->add(make<Node>(), {10, 0});
    node->setSize({40, 20});
    node->setAnchorPoint(anchor::middle);
    node->setScale(2, 1);
    node->setRotation(90);

    // The anchor, at 20, 10 in the node, lies at 110, 100 in the world. The point is 20 to the
    // right of it, 40 after scaling, and the clockwise turn points that down: 100 - 40 = 60.
    const Vec2 rightEnd = node->toWorld({40, 10});
    EXPECT_NEAR(rightEnd.x, 110, 1e-3);
    EXPECT_NEAR(rightEnd.y, 60, 1e-3);
    // Turned, the box reaches 10 to each side of the anchor and 40 up and down, so 9, 39 is inside
    // and 11, 0 is not.
    EXPECT_TRUE(node->containsWorldPoint({119, 139}));
    EXPECT_FALSE(node->containsWorldPoint({121, 100}));
    node->setScale(0);
    // Scale zero can't be undone to map the point back, so even the anchor's own place is outside.
    EXPECT_FALSE(node->containsWorldPoint({110, 100}));
}

}  // namespace
