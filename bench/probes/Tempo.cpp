#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "bench/probes/Game.h"
#include "bench/probes/Probes.h"
#include "engine/app/Director.h"

using namespace engine;

namespace bench {
namespace {

using Clock = TickPacer::Clock;
using Seconds = std::chrono::duration<double>;

/// The rate that the songs' tempos count on.
constexpr double kTicksPerSecond = 60;
constexpr Seconds kRunningTime{60};
/// A wait that sleeps wakes up to this much late, as a busy machine's timers do.
constexpr std::chrono::microseconds kLatestWake{500};

/// A display that refreshes at a steady rate, on a clock that moves only while the loop waits. A
/// frame that is shown keeps it busy until its next refresh. It sends no event and draws nothing.
class SimulatedDisplay final : public desktop::WindowLoop::Devices {
public:
    explicit SimulatedDisplay(int hertz) : m_refresh(1.0 / hertz) {}

    Clock::time_point now() const override { return m_now; }

    bool waitForEvent(SDL_Event&, int milliseconds) override {
        if (milliseconds > 0) {
            m_now +=
                std::chrono::milliseconds(milliseconds) + Clock::duration(m_lateness(m_random));
        }
        return false;
    }

    bool isBusy() const override { return m_now < m_shownAt; }

    void showFrame() override {
        const double refreshes = std::floor((m_now - m_start) / m_refresh) + 1;
        m_shownAt = m_start + std::chrono::ceil<Clock::duration>(m_refresh * refreshes);
    }

private:
    const Seconds m_refresh;
    const Clock::time_point m_start = Clock::now();
    Clock::time_point m_now = m_start;
    Clock::time_point m_shownAt = m_start;
    std::minstd_rand m_random;
    std::uniform_int_distribution<Clock::rep> m_lateness{0, Clock::duration(kLatestWake).count()};
};

/// The slope of the least-squares line through the points (xs, ys).
double slope(const std::vector<double>& xs, const std::vector<double>& ys) {
    const auto n = static_cast<double>(xs.size());
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        sumX += xs[i];
        sumY += ys[i];
        sumXX += xs[i] * xs[i];
        sumXY += xs[i] * ys[i];
    }
    return (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
}

/// Runs the window's loop for a minute on the display and returns how much faster (above 0) or
/// slower the game's time runs than the display's clock, as a fraction. Each tick's moment is
/// taken against its place in game time, and a line is fitted through them all: a frame's wait for
/// the display delays single ticks, but only a drift tilts the line.
double paceError(desktop::Host& host, int hertz) {
    SimulatedDisplay display(hertz);
    desktop::WindowLoop loop(host, display);
    const Clock::time_point start = display.now();
    const std::uint64_t firstTick = director().tickCount();

    std::vector<double> gameSeconds, wallSeconds;
    while (display.now() - start < kRunningTime) {
        if (director().hasEnded()) giveUp("the game ended");
        const std::uint64_t before = director().tickCount();
        loop.runFrame();
        for (std::uint64_t tick = before; tick < director().tickCount(); ++tick) {
            gameSeconds.push_back(static_cast<double>(tick - firstTick) / kTicksPerSecond);
            wallSeconds.push_back(Seconds(display.now() - start).count());
        }
    }
    return 1 / slope(gameSeconds, wallSeconds) - 1;
}

}  // namespace

Readings probeTempo(const drive::Options& options) {
    const auto host = launchInWindow(options);
    double worst = 0;
    for (const int hertz : {30, 60, 75, 144}) {
        const double error = paceError(*host, hertz);
        if (std::abs(error) > std::abs(worst)) worst = error;
    }
    return {{"error_percent", 100 * std::abs(worst)},
            {"ticks_off_in_a_minute", worst * kRunningTime.count() * kTicksPerSecond}};
}

}  // namespace bench
