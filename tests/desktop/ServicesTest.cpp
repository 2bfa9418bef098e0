/*
 * Checks the platform services other than ads and purchases: device facts, remote values, event
 * logging, consent, achievements, sharing and toasts. Most tests give the Java side its settings
 * through start(), call a service as the game would, and run a tick where an answer has to come
 * back. Results are read from the service, the stored settings, the log or the shell's overlay.
 */
#include <SDL.h>

#include "core/PlatformFunc.h"
#include "desktop/shell/Toast.h"
#include "engine/base/Calendar.h"
#include "engine/java/Java.h"
#include "engine/storage/Settings.h"
#include "platform/AchieveManager.h"
#include "platform/AttrSdk.h"
#include "platform/FirebaseSdk.h"
#include "platform/GDPRSdk.h"
#include "platform/RewardedVideo.h"
#include "tests/desktop/JavaSideTest.h"
#include "tests/support/Warnings.h"

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

using Services = test::JavaSideTest;

TEST_F(Services, DeviceFactsComeFromTheSettings) {
    start({{"notch", "44"}, {"debug", "on"}});
    PlatformFunc::initAndroidData(720, 1280);
    EXPECT_EQ(PlatformFunc::getInstance()->getTopNotchHeight(), 44);
    EXPECT_TRUE(PlatformFunc::isInDebugModel());
    EXPECT_THAT(PlatformFunc::getVersionName(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST_F(Services, RemoteValuesOfEveryTypeArriveAndAreAnnouncedOnce) {
    start({{"remote.EventConfig", "5-2-100-200"}, {"remote.n", "2.5"}, {"remote.b", "true"}});
    FirebaseSdk& remote = *FirebaseSdk::getInstance();
    int announced = 0;
    // Adds 1 for a success and 0 for a failure, so the count is that of successful announcements.
    remote.setRemoteConfigCallback([&](bool ok) { announced += ok; });
    tick();
    // A second report made by hand, after the tick has already delivered the first. The callback
    // must not fire again.
    remote.onRemoteConfigLoaded(true);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(sdk.getIsRemoteUpdated() && remote.getRemoteConfigUpdateStatus());

    EXPECT_EQ(sdk.getStringRemoteConfig("EventConfig"), "5-2-100-200");
    EXPECT_EQ(sdk.getStringRemoteConfig("Other"), "");
    // The same text, "2.5", is read as both types; the whole number drops the fraction.
    EXPECT_EQ(remote.getIntRemoteConfig("n"), 2);
    EXPECT_EQ(remote.getDoubleRemoteConfig("n"), 2.5);
    EXPECT_TRUE(remote.getBooleanRemoteConfig("b"));
}

TEST_F(Services, TheDefaultEventSpansTheLocalMonth) {
    // In this notation the sign is reversed: "UTC-2" lies two hours east of Greenwich. Without
    // tzset() the C library may go on using the old zone.
    setenv("TZ", "UTC-2", 1);
    tzset();
    calendar::replaceClock([] { return 1'702'000'000; });  // 8 December 2023
    start();
    // Local midnight on 1 December is 22:00 UTC the day before, 1701381600. The end is 31 days
    // later less one second, 2678399 more, so it is the month's last second and not the start of
    // the next month.
    EXPECT_EQ(sdk.getStringRemoteConfig("EventConfig"), "1-1-1701381600-1704059999");
}

TEST_F(Services, EventsReachTheLogWithEveryTypeOfParameter) {
    start();
    // The piano emoji lies outside the 16-bit range. JNI's own string format writes such
    // characters differently from standard UTF-8, so it arrives intact only if the text is
    // converted properly.
    const std::vector<FirebaseEventParam> params{{"n", 3}, {"s", "Für 🎹"}, {"b", true}, {"d", 0.5}};
    sdk.logFBNullParamEvent("e_plain");
    sdk.logFBParamsEvent("e_all", params);
    logVideoReward(VideoReward::Revive);
    AttrSdk::getInstance()->trackEvent("e_tracked", params);
    // The first service keeps the parameters in the order given, while the tracked event lists
    // them sorted by name.
    EXPECT_THAT(test::loggedLines(": e_"),
                ElementsAre(EndsWith("e_plain"), EndsWith("e_all {n=3, s=Für 🎹, b=true, d=0.5}"),
                            EndsWith("e_adv_show_success {Type=Revive}"),
                            EndsWith("e_tracked {b=true, d=0.5, n=3, s=Für 🎹}")));
}

TEST_F(Services, ConsentIsAskedOnceAfterTheRemoteConfigurationAndCanBeReopened) {
    start({{"consent", "on"}});
    // Both requests come before the remote configuration has arrived, so neither may open the
    // sheet yet. The tick delivers it.
    sdk.showGdprDialog();
    sdk.showUpdateGdprDialog();
    EXPECT_FALSE(find("consent"));
    tick();
    // Recorded as soon as the sheet is open, before the player has answered.
    EXPECT_TRUE(settings().getBool("key_is_gdpr_shown", false));
    EXPECT_EQ(sdk.getAppResumeType(), AppResumeTypeEnum::Consent);
    tap("consent_accept");
    EXPECT_EQ(GDPRSdk::getInstance()->getAdLevels(), 3);
    // A later update of the configuration must not ask again, now that the question has been
    // shown.
    sdk.onRemoteConfigUpdated(true);
    EXPECT_FALSE(find("consent"));

    sdk.showUpdateGdprDialog();
    tap("consent_decline");
    EXPECT_EQ(GDPRSdk::getInstance()->getAdLevels(), 0);

    int done = 0;
    // Clearing the mark lets the question be asked again. The callback then waits until the sheet
    // is closed, and closing without a choice counts as done.
    sdk.setIsGdprShown(false);
    sdk.showGdprDialog([&] { ++done; });
    EXPECT_EQ(done, 0);
    tap("consent_close");
    EXPECT_EQ(done, 1);
}

TEST_F(Services, OutsideAConsentCountryNothingIsAsked) {
    start();
    tick();
    // Even an explicit request to reopen the sheet does nothing where consent is not required, and
    // it leaves the mark unset.
    sdk.showUpdateGdprDialog();
    EXPECT_FALSE(find("consent") || sdk.getIsGdprShown());
}

TEST_F(Services, EveryAchievementIsKnownAndConfirmedButNoOther) {
    using A = AchieveManager;
    start();
    // The tick lets the confirmation come back from the Java side, which is what sets the stored
    // key. An id that is not known leaves it at false.
    const auto unlocks = [this](const std::string& id) {
        A::getInstance()->unlockAchievement(id);
        tick();
        return settings().getBool("achievement_confirmed_" + id, false);
    };
    for (const char* id :
         {A::kFirstStar, A::kThreeStars, A::kFiveStars, A::kScore200, A::kScore400, A::kNewRecord,
          A::kCollect20Stars, A::kCollect400Stars, A::kCompleteDailyChallenge, A::kUnlockSong}) {
        EXPECT_TRUE(unlocks(id)) << id;
    }
    EXPECT_FALSE(unlocks("unheard-of"));
}

TEST_F(Services, SharingCopiesToTheClipboard) {
    start();
    PlatformFunc::shareText("Für Elise: 86");
    // SDL hands over a copy that the caller must release with SDL_free(), hence the deleter.
    const std::unique_ptr<char, decltype(&SDL_free)> copied(SDL_GetClipboardText(), SDL_free);
    EXPECT_STREQ(copied.get(), "Für Elise: 86");
    EXPECT_EQ(toast(), "Copied to the clipboard");
}

TEST_F(Services, TheRunnerOutlivesANullAndASheetKeepsInputFromTheGame) {
    start({{"consent", "on"}});
    // Queues a null Runnable. The tick below runs the queue, and has to get past it for the
    // consent sheet to open.
    java::callVoid(
        {"com/dolv/gamesdk/BaseSdk/BaseSdk", "nativeRunOnGLThread", "(Ljava/lang/Runnable;)V"},
        java::LocalRef());
    int reached = 0;
    InputListener* game = scene()->addListener();
    // Both listeners count the event and return true, which claims it.
    game->onTouchBegan = [&](const Touch&) { return ++reached > 0; };
    game->onKeyReleased = [&](KeyCode) { return ++reached > 0; };
    tick();
    // The open sheet has to take both the touch and the Back key. By the toast below it must be
    // gone, or it would take those two events as well.
    test::tap({20, 20});
    input().keyUp(KeyCode::Back);
    EXPECT_EQ(reached, 0);

    desktop::shell::showToast("A toast takes no input.");
    test::tap(find("toast")->worldBox().center());
    input().keyUp(KeyCode::Back);
    EXPECT_EQ(reached, 2);
}

TEST_F(Services, ALongToastWrapsInsideTheWindowAndReplacesTheLastOne) {
    // Needs no start(): a toast belongs to the shell and works without the Java side.
    desktop::shell::showToast("Short");
    const float oneLine = find("toast")->height();
    desktop::shell::showToast(
        "Your saved game could not be read, so it was set aside under another name.");
    // A second toast must take the place of the first and not be stacked above it.
    ASSERT_EQ(director().overlay()->children().size(), 1u);
    EXPECT_GT(find("toast")->height(), oneLine);
    EXPECT_LT(find("toast")->width(), windowSize().width);
}

}  // namespace
