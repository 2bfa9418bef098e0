#pragma once

/// The way of the lottery's highlight around the ring: even at first, then slower and slower.
class LotterySpin {
public:
    static constexpr int kBlockCount = 8;
    static constexpr float kTickSeconds = 0.01f;

    enum class Event { None, Stepped, Stopped };

    /// From two random numbers that are not negative; it stops on their sum, modulo the blocks.
    explicit LotterySpin(int lengthDraw = 0, int startDraw = 0);

    Event tick();
    int curBlock() const { return m_curBlock; }

private:
    int m_totalSteps;
    int m_stepsLeft;
    int m_curBlock;
    int m_waitTicks;
};
