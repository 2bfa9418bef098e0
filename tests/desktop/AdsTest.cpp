/*
 * Calls the game's ad functions against a running Java side, then checks which callbacks were
 * heard, which nodes the shell's overlay holds and whether touches are blocked. Each test begins
 * with start() or startAndLoadAds(), since a request needs the Java side behind it. Two kinds of
 * time are at work: wait() runs ticks at sixty a second, while the calendar clock stands still
 * until stayAway() moves it. Callbacks made by note() append to one shared list, so an expectation
 * on that list checks order and count as well as content.
 */
#include "engine/base/Calendar.h"
#include "platform/AdSdk.h"
#include "platform/RewardedVideo.h"
#include "tests/desktop/JavaSideTest.h"
#include "tests/support/JavaCalls.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kAdapter = "com/dolvenra/gamesdk/engineadapter/EngineAdapter";

class Ads : public test::JavaSideTest {
protected:
    // The lambda reads m_now at each call, so a later change of the field is seen without
    // replacing the clock again.
    Ads() {
        calendar::replaceClock([this] { return m_now; });
    }

    /// A callback that notes its name and its argument, if any.
    auto note(const std::string& name) {
        // The fold adds a space and the printed value for each argument: note("failed") called
        // with 7 appends "failed 7", and called with nothing it appends "failed". Strings are
        // printed in quotes. The name is captured by copy, so a temporary may be passed.
        return [this, name](const auto&... value) {
            heard.push_back((name + ... + (' ' + testing::PrintToString(value))));
        };
    }
    bool showVideo() { return showRewardedVideo(note("viewed"), note("canceled")); }
    // The clock moves between the two calls, so the absence measures exactly this many seconds
    // although no tick passes. The wait afterwards gives an ad time to appear.
    void stayAway(int seconds) {
        sdk.onAppEnterBackground();
        m_now += seconds;
        sdk.onAppEnterForeground();
        wait(0.2f);
    }

    // Callbacks in the order they fired. Tests that check in rounds empty it with std::exchange.
    std::vector<std::string> heard;

private:
    std::time_t m_now = 1'700'000'000;
};

TEST_F(Ads, LoadOnceAndInOrderFiveSecondsApart) {
    start();
    test::JavaCalls calls;
    tick();
    EXPECT_THAT(calls.take(), testing::Contains("loadFullAd").Times(1));
    // Reports the initialisation once more. The empty list after the next wait shows that this
    // starts no second round of loading.
    sdk.onAdSdkInitialized();
    // 4.9 and 0.2 seconds are 294 and 12 ticks, which put the five-second mark, tick 300, between
    // the two checks.
    wait(4.9f);
    EXPECT_THAT(calls.take(), IsEmpty());
    wait(0.2f);
    EXPECT_THAT(calls.take(), ElementsAre("loadRewardAd"));
    wait(5);
    EXPECT_THAT(calls.take(), ElementsAre("loadBannerAd", "showBannerAd false"));
    // Three more gaps of five seconds, to show that the sequence has ended and does not start
    // over.
    wait(15);
    EXPECT_THAT(calls.take(), IsEmpty());
}

TEST_F(Ads, AVideoRewardsAfterThreeSecondsAndIsReloadedHoweverItEnded) {
    startAndLoadAds();
    ASSERT_TRUE(showVideo());
    // 180 ticks, at which the video must still be running. The extra 0.3 seconds leave room for
    // the answer to come back through the Java side.
    wait(3);
    EXPECT_TRUE(find("video") && touchesAreBlocked());
    EXPECT_THAT(heard, IsEmpty());
    wait(0.3f);
    EXPECT_THAT(heard, ElementsAre("viewed"));

    // That this succeeds at once shows that the next video was loaded after the last one ended.
    // The same holds after a cancelled one below.
    ASSERT_TRUE(showVideo());
    wait(1);
    tap("video_close");
    ASSERT_TRUE(showVideo());
    wait(1);
    input().keyUp(KeyCode::Back);
    // Longer than a video runs, so a timer left over from either cancelled video would add another
    // "viewed" here.
    wait(4);
    EXPECT_THAT(heard, ElementsAre("viewed", "canceled", "canceled"));
    EXPECT_FALSE(find("video") || touchesAreBlocked());
    EXPECT_EQ(sdk.getAppResumeType(), AppResumeTypeEnum::Normal);
}

TEST_F(Ads, ThoseSwitchedOffShowNothingAndAreStillAnswered) {
    // Full-screen, open and banner ads are off unless a test switches them on, so this leaves no
    // kind of ad on.
    startAndLoadAds({{"ads.rewarded", "off"}});
    EXPECT_FALSE(showVideo());
    EXPECT_EQ(toast(), "tips_no_video");
    // Goes past showRewardedVideo(), which has just refused, to show that the layer below answers
    // too and does not leave its caller waiting.
    sdk.showRewardAd(note("viewed"), note("canceled"));
    wait(0.25f);
    sdk.showFullAd(note("closed"));
    wait(0.25f);
    // The closing callback gets 0 even though no ad was shown. The failure is told by the error
    // code, which differs from 0.
    EXPECT_THAT(heard, ElementsAre("canceled", "closed 0"));
    EXPECT_NE(AdSdk::getInstance()->getFullAdClosedErrorCode(), 0);

    sdk.setBannerAdVisible(true);
    // Far more than the five seconds that would bring the open ad if it were on.
    stayAway(60);
    EXPECT_FALSE(find("banner") || find("open_ad") || touchesAreBlocked());
}

TEST_F(Ads, AFullScreenAdIsClosedOrRunsOut) {
    startAndLoadAds({{"ads.fullscreen", "on"}});
    sdk.showFullAd(note("first"));
    wait(1);
    EXPECT_THAT(heard, IsEmpty());
    // tap() waits 0.2 seconds itself, so the first ad is closed and answered before the second is
    // asked for.
    tap("full_ad_close");
    sdk.showFullAd(note("second"));
    wait(3);
    // The second ad is three seconds old and still unanswered, and the first has not been answered
    // twice.
    EXPECT_THAT(heard, ElementsAre("first 0"));
    wait(0.3f);
    EXPECT_THAT(heard, ElementsAre("first 0", "second 0"));
    EXPECT_FALSE(touchesAreBlocked());
}

TEST_F(Ads, TheOpenAdComesAfterFiveSecondsAwayForNoReasonOfTheGames) {
    using enum AppResumeTypeEnum;
    startAndLoadAds({{"ads.open", "on"}});
    // One second short of the limit, so no ad may come. The checks after the video would find one
    // left open.
    stayAway(4);
    // A reason excuses one absence and is then reset to Normal, so it has to be set anew in each
    // round.
    for (const AppResumeTypeEnum reason : {Share, Consent, Purchase}) {
        sdk.setAppResumeType(reason);
        stayAway(60);
        EXPECT_EQ(sdk.getAppResumeType(), Normal);
    }
    showVideo();
    stayAway(60);
    // Unlike the reasons above, this one outlasts the return, because the video is still on
    // screen.
    EXPECT_EQ(sdk.getAppResumeType(), RewardAd);
    tap("video_close");
    EXPECT_FALSE(find("open_ad") || touchesAreBlocked());

    // Exactly five seconds already count as long enough.
    stayAway(5);
    EXPECT_TRUE(touchesAreBlocked());
    tap("open_ad_close");
    EXPECT_FALSE(touchesAreBlocked());
}

TEST_F(Ads, TheBannerComesAndGoesAndItsHeightNeverShrinks) {
    startAndLoadAds({{"ads.banner", "on"}});
    EXPECT_TRUE(sdk.isBannerAdLoaded());
    // Loading alone does not show the banner; it stays hidden until it is asked for.
    EXPECT_FALSE(find("banner"));
    sdk.setBannerAdVisible(true, note("shown"));
    tick();
    EXPECT_THAT(heard, ElementsAre("shown"));
    ASSERT_TRUE(find("banner") && sdk.isBannerAdVisible());
    const float height = find("banner")->height();
    EXPECT_EQ(sdk.getBannerAdHeight(), height);

    // Hiding takes effect within the call, without a tick. The height keeps its last value, so it
    // says nothing about whether the banner is visible.
    sdk.setBannerAdVisible(false);
    EXPECT_FALSE(find("banner") || sdk.isBannerAdVisible());
    EXPECT_EQ(sdk.getBannerAdHeight(), height);
}

// No tick runs in this test: the native methods are called directly, as the Java side would, and
// the callbacks fire within those calls.
TEST_F(Ads, OfALoadsTwoOutcomesOnlyTheFirstFiresExceptForTheBanner) {
    start();
    AdSdk& ads = *AdSdk::getInstance();
    for (const std::string kind : {"Reward", "Full", "Open", "Banner"}) {
        const std::string loaded = "on" + kind + "AdLoadedNative";
        const std::string failed = "on" + kind + "AdLoadFailedNative";
        const auto load = [&](auto... callbacks) {
            if (kind == "Reward") ads.loadRewardAd(callbacks..., true);
            if (kind == "Full") ads.loadFullAd(callbacks...);
            if (kind == "Open") ads.loadOpenAd(callbacks...);
            if (kind == "Banner") ads.loadBannerAd(callbacks...);
        };
        // Each load gets both outcomes twice, first beginning with a success and then with a
        // failure.
        for (const std::string order : {"LFLF", "FLFL"}) {
            load(note("loaded"), note("failed"));
            for (const char event : order) {
                if (event == 'L') java::callVoid({kAdapter, loaded.c_str(), "()V"});
                if (event == 'F') java::callVoid({kAdapter, failed.c_str(), "(I)V"}, 7);
            }
        }
        // A banner load answers each outcome once, whichever came before: LFLF gives "loaded",
        // "failed 7" and FLFL gives "failed 7", "loaded". For the other kinds the first outcome
        // also drops the other callback, which leaves one entry for each load.
        const std::vector<std::string> both{"loaded", "failed 7", "failed 7", "loaded"};
        const std::vector<std::string> first{"loaded", "failed 7"};
        EXPECT_EQ(std::exchange(heard, {}), kind == "Banner" ? both : first) << kind;
    }
}

TEST_F(Ads, ClicksAndImpressionsFireOnceAndPaidEventsEveryTime) {
    start();
    AdSdk& ads = *AdSdk::getInstance();
    ads.showRewardAdVideo({}, {}, note("RewardAdClicked"), note("RewardAdImpression"));
    ads.showFullAdVideo({}, note("FullAdClicked"), note("FullAdImpression"));
    ads.showBannerAd(false, note("BannerAdClicked"), {}, note("BannerAdImpression"));
    for (const std::string event : {"RewardAdClicked", "RewardAdImpression", "FullAdClicked",
                                    "FullAdImpression", "BannerAdClicked", "BannerAdImpression"}) {
        const std::string name = "on" + event + "Native";
        java::callVoid({kAdapter, name.c_str(), "(Ljava/lang/String;)V"}, "unit");
        // The callback was used up by the call before, so this one adds nothing, and its null
        // string must do no harm.
        java::callVoid({kAdapter, name.c_str(), "(Ljava/lang/String;)V"}, java::LocalRef());
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(event + " \"unit\""));
    }

    // Joins currency and precision into the name, so one entry shows both. A null precision
    // arrives as empty text, which makes the second entry "USD 2".
    ads.setPaidEventCallback(
        [&](const AdSdk::PaidEvent& paid) { note(paid.currency + paid.precision)(paid.value); });
    const java::Method paid{kAdapter, "onPaidEventNative",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                            "Ljava/lang/String;Ljava/lang/String;DLjava/lang/String;)V"};
    java::callVoid(paid, "a", "b", "c", "d", "EUR", 0.5, "~");
    java::callVoid(paid, "a", "b", "c", "d", "USD", 2.0, java::LocalRef());
    EXPECT_THAT(heard, ElementsAre("EUR~ 0.5", "USD 2"));
}

}  // namespace
