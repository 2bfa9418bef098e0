#include <algorithm>
#include <cmath>

#include "bench/probes/Game.h"
#include "bench/probes/Probes.h"
#include "engine/app/Director.h"
#include "engine/app/TickPacer.h"

using namespace engine;

namespace bench {
namespace {

using Clock = TickPacer::Clock;
using Seconds = std::chrono::duration<double>;

/// The rate that the songs' tempos count on.
constexpr double kTicksPerSecond = 60;
constexpr Seconds kRunningTime{60};

/// Runs the pacer as the window's loop does, on a simulated clock: each frame waits for its tick,
/// and showing it waits for the display's next refresh.
double errorPercent(int hertz) {
    const Seconds refresh{1.0 / hertz};
    const Clock::time_point start = Clock::now();
    TickPacer pacer(director().tickSeconds());
    pacer.takeDueTicks(start);

    int ticks = 0;
    Clock::time_point now = start;
    while (now - start < kRunningTime) {
        const auto shownAfter = refresh * (std::floor((now - start) / refresh) + 1);
        now = std::max(start + std::chrono::ceil<Clock::duration>(shownAfter), pacer.nextTick());
        ticks += pacer.takeDueTicks(now);
    }
    return 100 * std::abs(ticks / (Seconds(now - start).count() * kTicksPerSecond) - 1);
}

}  // namespace

Readings probeTempo(const drive::Options& options) {
    const auto driver = launchDriven(options);  // The game sets the length of a tick.
    double worst = 0;
    for (const int hertz : {30, 60, 75, 144}) worst = std::max(worst, errorPercent(hertz));
    return {{"error_percent", worst}};
}

}  // namespace bench
