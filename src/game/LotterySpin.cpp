/*
 * Counts down the ticks between steps and moves the highlight one block per step; after the last
 * step and its wait, further ticks report Stopped.
 */
#include "game/LotterySpin.h"

#include <algorithm>

namespace {

constexpr int kLeastSteps = 2 * LotterySpin::kBlockCount;
constexpr int kLeastWaitTicks = 5;

}  // namespace

LotterySpin::LotterySpin(int lengthDraw, int startDraw)
    : m_totalSteps(kLeastSteps + lengthDraw % kBlockCount),
      m_stepsLeft(m_totalSteps),
      m_curBlock(startDraw % kBlockCount),
      m_waitTicks(kLeastWaitTicks) {}

LotterySpin::Event LotterySpin::tick() {
    if (m_waitTicks > 0) {
        --m_waitTicks;
        return Event::None;
    }
    if (m_stepsLeft == 0) return Event::Stopped;

    const int stepsDone = m_totalSteps - m_stepsLeft--;
    // The first eleven steps wait 5 ticks; the twelfth has 11 steps before it and waits 6.
    m_waitTicks = std::max(kLeastWaitTicks, stepsDone - kLeastWaitTicks);
    m_curBlock = (m_curBlock + 1) % kBlockCount;
    return Event::Stepped;
}
