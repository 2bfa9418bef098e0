/*
 * Runs lottery spins tick by tick and checks where they stop and how they slow down.
 */
#include "game/LotterySpin.h"

#include <gmock/gmock.h>

#include <climits>
#include <vector>

namespace {

/// Runs a spin to its end, and returns the ticks that each step and the stop took.
std::vector<int> ticksOf(LotterySpin& spin) {
    std::vector<int> ticks{0};
    while (true) {
        ++ticks.back();
        const LotterySpin::Event event = spin.tick();
        if (event == LotterySpin::Event::Stopped) return ticks;
        if (event == LotterySpin::Event::Stepped) ticks.push_back(0);
    }
}

TEST(LotterySpin, GivesEveryBlockTheSameChance) {
    std::vector<int> wins(LotterySpin::kBlockCount);
    for (int length = 0; length < 8; ++length) {
        for (int start = 0; start < 8; ++start) {
            // Starts near INT_MAX show that advancing does not overflow. Eight lengths times eight
            // starts are 64 spins, eight for each block.
            LotterySpin spin(length, INT_MAX - start);
            EXPECT_EQ(std::ssize(ticksOf(spin)) - 1, 16 + length);
            ++wins.at(spin.curBlock());
        }
    }
    EXPECT_THAT(wins, testing::Each(8));
}

TEST(LotterySpin, SlowsDownTowardsItsEnd) {
    LotterySpin spin(0, 3);
    // Sixteen steps, then the stop as last entry; two full laps of eight end on the starting block
    // 3.
    EXPECT_EQ(ticksOf(spin), (std::vector{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(spin.curBlock(), 3);
}

}  // namespace
