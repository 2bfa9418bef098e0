// Without a JVM: the test plays the Java side's part. tests/desktop has the real one.

#include "platform/SdkTools.h"

#include <gmock/gmock.h>

#include "core/Notifications.h"
#include "core/UITools.h"
#include "engine/app/NotificationCenter.h"
#include "platform/AttrSdk.h"
#include "platform/GDPRSdk.h"
#include "platform/RewardedVideo.h"
#include "tests/support/JavaCalls.h"
#include "tests/support/Ticks.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The tests share one SdkTools through getInstance(), and they compare blocks() with absolute
// counts, so each needs to start with no touch block in place.
class SdkToolsTest : public testing::Test {
protected:
    // The first test turns ad support off on the shared object, so it is set here before each
    // test.
    SdkToolsTest() { sdk.setIsSupportAdDevice(true); }

    static int blocks() { return UITools::getInstance()->getDisTouchCount(); }
    // The lambda takes any arguments, so one helper fits callbacks of different signatures. It
    // keeps the pointer and the fixture, not copies, so `what` must be a literal and no callback
    // may run after the fixture is gone.
    auto note(const char* what) {
        return [this, what](auto...) { heard.emplace_back(what); };
    }

    SdkTools& sdk = *SdkTools::getInstance();
    test::JavaCalls calls;
    std::vector<std::string> heard;
};

TEST_F(SdkToolsTest, WithoutAdSupportNothingIsAskedAndAFullAdIsAnsweredAtOnce) {
    sdk.setIsSupportAdDevice(false);
    sdk.onAdSdkInitialized();
    sdk.showRewardAd(note("viewed"), note("canceled"));
    sdk.showOpenAd(note("open"));
    sdk.setBannerAdVisible(true, note("banner"));
    sdk.showFullAd(note("full"));
    // Checked before any time passes, so the answer came from inside showFullAd(). The same check
    // after the wait shows that the other four callbacks stay silent for good.
    EXPECT_THAT(heard, ElementsAre("full"));
    EXPECT_FALSE(showRewardedVideo(note("viewed"), note("canceled")));
    test::wait(20);

    EXPECT_THAT(heard, ElementsAre("full"));
    EXPECT_THAT(calls.take(), ElementsAre("doAlert tips_no_video"));
    EXPECT_EQ(blocks(), 0);
}

TEST_F(SdkToolsTest, MissingJavaGivesTheDefaults) {
    EXPECT_FALSE(sdk.isRewardAdLoaded());
    EXPECT_EQ(sdk.getBannerAdHeight(), 0);
    EXPECT_EQ(sdk.getStringRemoteConfig("EventConfig"), "");
    EXPECT_EQ(AttrSdk::getInstance()->getAttrNetwork(), "unknown");

    testing::MockFunction<void(bool, int)> consent;
    // Call(true, 3) is the one accepted form: if onGDPRShowed(false, 0) still reached the
    // callback, it would match no expectation and fail. The empty function at the end must be
    // tolerated.
    EXPECT_CALL(consent, Call(true, 3)).Times(2);
    GDPRSdk::getInstance()->startGDPR(consent.AsStdFunction());
    GDPRSdk::getInstance()->onGDPRShowed(false, 0);
    GDPRSdk::getInstance()->updateGDPR(consent.AsStdFunction());
    GDPRSdk::getInstance()->updateGDPR({});
}

TEST_F(SdkToolsTest, ASecondAdIsAnsweredAtOnceAndTheFirstKeepsItsReward) {
    sdk.showRewardAd(note("first viewed"), note("first canceled"));
    sdk.showRewardAd(note("second viewed"), note("second canceled"));
    sdk.showFullAd(note("full"));
    sdk.showOpenAd(note("open"));
    // While an ad is up this refuses without calling either callback, and it raises no alert: the
    // one Java call below is the first ad's.
    EXPECT_FALSE(showRewardedVideo(note("third viewed"), note("third canceled")));
    test::wait(1);
    EXPECT_THAT(calls.take(), ElementsAre("showRewardAd"));
    EXPECT_EQ(sdk.getAppResumeType(), AppResumeTypeEnum::RewardAd);

    sdk.defaultRewardAdViewed();
    test::wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("second canceled", "full", "open", "first viewed"));
    EXPECT_EQ(blocks(), 0);
}

TEST_F(SdkToolsTest, ACallbackMayStartTheNextAdWhichALateEventOfTheFirstLeavesAlone) {
    sdk.showRewardAd([this] { sdk.showRewardAd(note("next viewed"), note("next canceled")); });
    sdk.defaultRewardAdViewed();
    // One tick delivers the first ad's reward, whose callback shows the next ad. The cancel event
    // that follows at once is therefore the first ad's, and must not end the second.
    test::tick();
    sdk.defaultRewardAdCanceled();
    test::wait(1);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(blocks(), 1);

    // The events carry no ad identity. This is the same call as before, but after the wait it
    // counts as the second ad's own.
    sdk.defaultRewardAdCanceled();
    test::wait(1);
    EXPECT_THAT(heard, ElementsAre("next canceled"));
    EXPECT_EQ(blocks(), 0);
}

TEST_F(SdkToolsTest, ACloseEventThatNobodyWaitsForLiftsNoBlock) {
    UITools::getInstance()->setTouchEnable(false);
    sdk.defaultRewardAdViewed();
    test::wait(1);
    sdk.showRewardAd({}, {});
    sdk.defaultFullAdClosed();
    sdk.defaultOpenAdClosed();
    test::wait(1);
    // One block is the test's own and one the reward ad's. The close events of the other ad kinds
    // lift neither.
    EXPECT_EQ(blocks(), 2);

    sdk.defaultRewardAdViewed();
    test::wait(1);
    EXPECT_EQ(blocks(), 1);
}

TEST_F(SdkToolsTest, LeavingAgainRightAfterReturningStillEndsUnblocked) {
    notifications().observe(this, msg::kEnterBackground, note("left"));
    notifications().observe(this, msg::kEnterForeground, note("back"));
    sdk.onAppEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    sdk.onAppEnterForeground();
    test::tick(3);
    sdk.onAppEnterBackground();
    sdk.onAppEnterForeground();
    // The first return is dropped when the app leaves again: "back" is heard once, and eight ticks
    // after that return the app still counts as being in the background. The second return takes
    // effect on its own sixth tick.
    test::tick(5);
    EXPECT_EQ(blocks(), 1);
    EXPECT_TRUE(sdk.getIsInBackground());

    test::tick();
    EXPECT_THAT(heard, ElementsAre("left", "left", "back"));
    EXPECT_EQ(blocks(), 0);
    EXPECT_FALSE(sdk.getIsInBackground());
    // The observers hold callbacks into this fixture, so they have to go before it is destroyed.
    notifications().removeObservers(this);
}

}  // namespace
