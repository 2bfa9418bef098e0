/*
 * Checks that platform calls return harmless defaults when nothing answers on the Java side, and
 * which calls go out when something does.
 */
#include "core/PlatformFunc.h"

#include <gmock/gmock.h>

#include "platform/SdkTools.h"
#include "tests/support/JavaCalls.h"
#include "tests/support/Warnings.h"

using testing::ElementsAre;

namespace {

TEST(PlatformFunc, CarriesOnWithoutAJavaSide) {
    EXPECT_FALSE(PlatformFunc::isSupportAdDevice());
    EXPECT_FALSE(PlatformFunc::isInDebugModel());
    EXPECT_EQ(PlatformFunc::getVersionName(), "");

    SdkTools* sdk = SdkTools::getInstance();
    // Records the calls made from here on. An achievement without a name is neither sent nor
    // logged, and sharing also notes the reason for the coming resume.
    test::JavaCalls calls;
    PlatformFunc::shareText("hello");
    PlatformFunc::unlockAchievement("");
    PlatformFunc::unlockAchievement("first");
    EXPECT_THAT(calls.take(), ElementsAre("doShareText hello", "unlockAchievement first"));
    EXPECT_EQ(sdk->getAppResumeType(), AppResumeTypeEnum::Share);
    EXPECT_THAT(test::loggedLines("[Achievement]"), ElementsAre(testing::EndsWith("id=first")));
}

}  // namespace
