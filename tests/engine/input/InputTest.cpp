/*
 * Sends touches and keys through the shared input() and checks which listeners hear them, and in
 * what order. Most listeners come from Touches::listen, which appends each phase to one list, so a
 * test compares a single sequence such as "button moved 1". Nodes overlap, so only their place in
 * the scene and the listeners' flags decide who is offered a touch. Some tests replace single
 * handlers to capture a touch or to remove things during a call.
 */
#include <gmock/gmock.h>

#include "tests/support/Ticks.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Holds the running scene and the list that the listeners write to.
class Touches : public testing::Test {
protected:
    /// A node that claims every touch and notes what it hears.
    InputListener* listen(Node* parent, const std::string& name, int z, bool swallows) {
        Node* node = parent->add(make<Node>(), {}, z);
        node->setName(name);
        InputListener* listener = node->addListener();
        const auto note = [=, this](const char* phase) {
            // Captures by value, which copies the name too: the handler is called long after
            // listen has returned.
            return [=, this](const Touch& touch) {
                heard.push_back(name + phase + std::to_string(touch.id));
                return true;
            };
        };
        listener->swallows = swallows;
        listener->onTouchBegan = note(" began ");
        listener->onTouchMoved = note(" moved ");
        listener->onTouchEnded = note(" ended ");
        listener->onTouchCancelled = note(" cancelled ");
        return listener;
    }

    Scene* scene = test::runScene();
    std::vector<std::string> heard;
};

TEST_F(Touches, AreOfferedFromTheTopDownUntilOneSwallows) {
    listen(scene, "bottom", 0, false);
    listen(scene, "parent", 1, false);
    listen(scene->find("parent"), "behind", -1, true);
    listen(scene->find("parent"), "hidden", 0, false);
    listen(director().overlay(), "overlay", -5, false);
    scene->find("hidden")->setVisible(false);
    input().touchDown(1, {});
    // The overlay comes before the scene despite its z of -5, and children come before their
    // parent unless their z is negative. A node that is not visible is still offered the touch.
    // "behind" swallows it, so "bottom" hears nothing.
    EXPECT_THAT(heard, ElementsAre("overlay began 1", "hidden began 1", "parent began 1",
                                   "behind began 1"));
}

TEST_F(Touches, EachFingerKeepsItsOwnClaimants) {
    listen(scene, "first", 0, true);
    input().touchDown(1, {});
    listen(scene, "second", 0, true);
    input().touchDown(2, {});
    // Lifting a finger at a new place first reports a move and then the end. The second listener
    // lies on top by now, yet finger 1 stays with the first.
    input().touchUp(1, {5, 5});
    // Finger 3 is not down, so nobody hears of it.
    input().touchUp(3, {});
    // Finger 2 is still down: its old touch is cancelled before the new one begins.
    input().touchDown(2, {});
    input().cancelTouches();
    EXPECT_THAT(heard,
                ElementsAre("first began 1", "second began 2", "first moved 1", "first ended 1",
                            "second cancelled 2", "second began 2", "second cancelled 2"));
}

TEST_F(Touches, AWatchingAncestorCanCaptureWhatItsChildSwallowed) {
    InputListener* list = listen(scene, "list", 0, true);
    listen(scene->find("list"), "button", 0, true);
    // Lets the list hear touches that its descendant has swallowed.
    list->watchesDescendants = true;
    // Replaces the noting handler, so the list's own move is missing from what is heard. The
    // capture cancels the button's claim and leaves the end to the list alone.
    list->onTouchMoved = [&](const Touch& touch) { input().capture(touch.id, *list); };
    input().touchDown(1, {});
    input().touchUp(1, {0, 30});
    EXPECT_THAT(heard, ElementsAre("button began 1", "list began 1", "button moved 1",
                                   "button cancelled 1", "list ended 1"));

    heard.clear();
    listen(scene, "dialog", 1, true);
    input().touchDown(1, {});
    // Watching covers descendants only. The dialog is a sibling, so what it swallows does not
    // reach the list.
    EXPECT_THAT(heard, ElementsAre("dialog began 1"));
}

TEST_F(Touches, AHandlerMayRemoveItselfItsNodeOrTheScene) {
    const std::function<void(Node*)> deeds[] = {
        [](Node* node) { node->removeListener(node->listeners().front()); },
        [](Node* node) { node->listeners().front()->onTouchBegan = {}; },
        [](Node* node) { node->parent()->removeFromParent(); },
        [](Node*) { director().replaceScene(make<Scene>()); }};
    for (const auto& deed : deeds) {
        // A grandchild of the scene, so that the third deed can remove it along with its parent.
        Node* node = test::runScene()->add(make<Node>(), {})->add(make<Node>(), {});
        int calls = 0;
        // The deed may drop this very function while it runs. Reading text afterwards, a string
        // long enough to live on the heap, checks that its captures are still there.
        node->addListener()->onTouchBegan = [&, text = std::string(100, 'x')](const Touch&) {
            deed(node);
            calls += text.back() == 'x';
            return true;
        };
        test::tap({});
        // Finds nobody to call after any of the deeds, so the count stays at 1.
        test::tap({});
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Touches, KeysStopAtTheFirstListenerThatTakesThem) {
    // With equal z the node added last is asked first: "top" lets the key pass, "middle" takes it,
    // and "low" is not asked.
    for (const auto& [name, takes] : {std::pair{"low", true}, {"middle", true}, {"top", false}}) {
        listen(scene, name, 0, true)->onKeyReleased = [this, name = name, takes = takes](KeyCode) {
            heard.emplace_back(name);
            return takes;
        };
    }
    input().keyUp(KeyCode::Back);
    EXPECT_THAT(heard, ElementsAre("top", "middle"));
}

TEST_F(Touches, ReachNoListenerThatHasGoneMeanwhile) {
    InputListener* removed = listen(scene, "removed", 0, false);
    listen(scene, "left", 0, false);
    input().touchDown(1, {});
    // Drops the two began entries, so what is left would come from the release.
    heard.clear();
    scene->find("removed")->removeListener(removed);
    scene->find("left")->removeFromParent();
    // At a new place, so both a move and an end would be due to listeners that still claimed the
    // touch.
    input().touchUp(1, {5, 5});
    EXPECT_THAT(heard, ElementsAre());
}

}  // namespace
