/*
 * Checks when an unlock request goes out to the Java side, by counting the calls recorded after
 * each attempt.
 */
#include "platform/AchieveManager.h"

#include <gmock/gmock.h>

#include "engine/storage/Settings.h"
#include "tests/support/JavaCalls.h"

namespace {

TEST(AchieveManager, AsksAgainOnlyAfterAFailure) {
    AchieveManager& achievements = *AchieveManager::getInstance();
    test::JavaCalls calls;
    const auto requestsAfterAsking = [&](const std::string& id) {
        achievements.unlockAchievement(id);
        return calls.take().size();
    };
    // An empty id sends nothing. A request without an answer blocks a repeat, a failure allows
    // one, and a success blocks it for good.
    EXPECT_EQ(requestsAfterAsking(""), 0u);
    EXPECT_EQ(requestsAfterAsking("a"), 1u);
    EXPECT_EQ(requestsAfterAsking("a"), 0u);
    achievements.onUnlockResult("a", false);
    EXPECT_EQ(requestsAfterAsking("a"), 1u);
    achievements.onUnlockResult("a", true);
    EXPECT_EQ(requestsAfterAsking("a"), 0u);

    // The answer to a request of an earlier run.
    achievements.onUnlockResult("b", true);
    // The confirmation is stored under the id, so it needs no request from this run.
    EXPECT_TRUE(engine::settings().getBool("achievement_confirmed_b", false));
    EXPECT_EQ(requestsAfterAsking("b"), 0u);
}

}  // namespace
