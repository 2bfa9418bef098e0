/*
 * Checks that counting up to a score stays short, by growing the step with the score.
 */
#include <gtest/gtest.h>

#include "game/ResultScene.h"

namespace {

TEST(CountUpPace, CountsAnyScoreInUnderASecond) {
    for (int score = 1; score < 5000; ++score) {
        const CountUpPace pace = CountUpPace::forScore(score);
        // Rounds up, as the last step may be partial: 43 in steps of 2 takes 22 ticks.
        const int ticks = (score + pace.step - 1) / pace.step;
        ASSERT_LT(static_cast<float>(ticks) * pace.interval, 0.7f) << score;
    }
    for (const auto& [score, step] : {std::pair{42, 1}, {43, 2}, {410, 10}, {411, 11}}) {
        EXPECT_EQ(CountUpPace::forScore(score).step, step) << score;
    }
}

}  // namespace
