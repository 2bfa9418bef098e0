/*
 * Drives the base classes of layers, scenes and dialogs through their life and records what they
 * do at each stage. Small subclasses write their hooks into a string, so that both the order and
 * the number of calls show. The dialog tests put a counting listener on the scene, beneath the
 * dialog, and use its count to tell whether input got past.
 */
#include "base/BasicLayer.h"
#include "base/BasicScene.h"
#include "base/NinePNGBaseDialog.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "engine/app/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "tests/support/WidgetTest.h"

using namespace engine;

namespace {

// Appends a word per hook. Comparing the whole string therefore catches a hook that runs twice or
// out of order, not just one that is left out.
template <class Base>
struct Recording : Base {
    void initData() override { steps += "data "; }
    void initRes() override { steps += "resources "; }
    void screenAdaptation() override { steps += "layout "; }

    std::string steps;
};

struct RecordingScene : Recording<BasicScene> {
    void onClickKeyBack(KeyCode key) override { steps += key == KeyCode::Back ? "back " : "key "; }
};

using Bases = test::WidgetTest;

TEST_F(Bases, ALayerIsBuiltWhenItIsCreated) {
    EXPECT_EQ(make<Recording<BasicLayer>>()->steps, "data resources layout ");
}

// A scene, unlike a layer, runs its hooks on entering, so the string is still empty after
// creation.
TEST_F(Bases, ASceneIsBuiltOnEnteringAndHearsNothingOnceItHasLeft) {
    Ref<RecordingScene> first = make<RecordingScene>();
    textures().load("calendar.png");
    first->BasicAddTexture("calendar.png");
    notifications().observe(first.get(), "news", [&](Object*) { first->steps += "news "; });
    EXPECT_EQ(first->steps, "");

    // The first round runs the recording scene, the second replaces it with a plain one. The same
    // keys and message are sent both times, but the words appear once, which shows that leaving
    // ends both subscriptions.
    for (Scene* next : {static_cast<Scene*>(first), static_cast<Scene*>(nullptr)}) {
        test::runScene(next ? next : make<Scene>());
        input().keyUp(KeyCode::Other);
        input().keyUp(KeyCode::Back);
        notifications().post("news");
    }
    EXPECT_EQ(first->steps, "data resources layout key back news ");

    // The scene's texture goes only after a delay once the scene has been given up, hence the wait
    // of a little over a second.
    first = nullptr;
    test::wait(1.1f);
    EXPECT_FALSE(textures().find("calendar.png"));
}

class Dialogs : public test::WidgetTest {
protected:
    /// Where the cancel button of a dialog of 600 by 500 is, or at least its touch area.
    static constexpr Vec2 kCancel{620, 900};

    void SetUp() override {
        WidgetTest::SetUp();
        InputListener* beneath = scene()->addListener();
        // The incremented count is never zero here, so it also serves as the result "handled".
        beneath->onTouchBegan = [this](const Touch&) { return ++inputBeneath; };
        beneath->onWheel = [this](Vec2, float) { return ++inputBeneath; };
        dialog = make<NinePNGBaseDialog>();
    }

    Ref<NinePNGBaseDialog> dialog;
    int inputBeneath = 0;
};

// The container overshoots to 1.05 halfway and rests at exactly 1 after 0.3 seconds. Clicks and
// the wheel stay with the dialog until cancelling removes it; then the same point reaches the
// scene.
TEST_F(Dialogs, SwellSettleAndKeepInputFromWhatIsBeneath) {
    showDialog(dialog, dialogs::kQuit);
    EXPECT_EQ(scene()->childNamed("quit"), dialog);
    test::wait(0.15f);
    EXPECT_NEAR(dialog->getContainer()->scaleX(), 1.05, 0.01);
    EXPECT_EQ(dialog->getContainerBg()->worldBox(), dialog->getContainer()->worldBox());
    test::wait(0.15f);
    EXPECT_EQ(dialog->getContainer()->scaleX(), 1);

    click({10, 10});
    click({360, 690});
    input().wheel({10, 10}, 1);
    EXPECT_EQ(inputBeneath, 0);
    click(kCancel);
    EXPECT_EQ(dialog->parent(), nullptr);
    click({10, 10});
    EXPECT_EQ(inputBeneath, 1);
}

TEST_F(Dialogs, ConfirmingClosesOnlyWithACallback) {
    showDialog(dialog);
    dialog->onConfirmClick(nullptr);
    EXPECT_TRUE(dialog->isRunning());
    BaseDialog* confirmed = nullptr;
    // Stores the sender only if it is still running, so the check below also proves that the
    // callback comes before the dialog closes.
    dialog->setConfirmCallback(
        [&](BaseDialog* sender) { confirmed = sender->isRunning() ? sender : nullptr; });
    dialog->onConfirmClick(nullptr);
    EXPECT_EQ(confirmed, dialog);
    EXPECT_FALSE(dialog->isRunning());
}

TEST_F(Dialogs, TheCancelCallbackMayCloseTheDialogItself) {
    int calls = 0;
    dialog->setCancelCallback([&](BaseDialog* sender) {
        // Clearing the callback from inside itself would destroy the running closure, and the
        // captured counter with it, if the dialog did not keep the function alive for the length
        // of the call.
        sender->setCancelCallback({});
        sender->removeFromParent();
        ++calls;
    });
    // Hands over the test's own reference, so that removal in the callback can be the end of the
    // dialog while its click handler is still at work.
    showDialog(std::exchange(dialog, nullptr));
    click(kCancel);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scene()->children().empty());
}

TEST_F(Dialogs, HaveNoCancelButtonWithoutItsPictureAndOnlyAMaskWithoutASize) {
    dialog->setCancelPNG("");
    showDialog(dialog);
    click(kCancel);
    EXPECT_TRUE(dialog->isRunning());

    auto* bare = make<NinePNGBaseDialog>();
    bare->setBgSize({600, 0});
    showDialog(bare);
    EXPECT_EQ(bare->children().size(), 1u);
}

// Two calls to block are undone by a single call to unblock; a counter would still be at one.
TEST_F(Dialogs, TheirBlockerIsNotCounted) {
    BaseDialog::BasicDialogTouchEnable(false);
    BaseDialog::BasicDialogTouchEnable(false);
    click({1, 1});
    EXPECT_EQ(inputBeneath, 0);
    BaseDialog::BasicDialogTouchEnable(true);
    click({1, 1});
    EXPECT_EQ(inputBeneath, 1);
}

TEST(TouchBlockers, CopeWithoutARunningScene) {
    for (const bool enable : {false, true}) {
        BaseDialog::BasicDialogTouchEnable(enable);
        UITools::getInstance()->setTouchEnable(enable);
        EXPECT_EQ(UITools::getInstance()->getBtnTouchEnable(), enable);
    }
}

}  // namespace
