/*
 * Turns the raw readings of the probe processes into figures, each with a target that it should
 * not exceed and a text of what it was made from. Most compare the game with a floor, as a ratio
 * or a difference, so that the speed of the machine weighs less. Readings are looked up with at(),
 * so a name that a probe did not print throws instead of counting as zero.
 */
#include "bench/Figures.h"

#include "bench/Child.h"
#include "engine/base/Log.h"

using engine::format;

namespace bench {
namespace {

// Odd, so that the median is the middle launch: the third of five once sorted.
constexpr int kLaunches = 5;

Figure frameFigure(const char* key, const Readings& frames, double target) {
    return {key, frames.at("frame_vs_floor"), target,
            format("%.2f ms against %.2f ms", frames.at("frame_ms"), frames.at("floor_ms"))};
}

/// A process holds one catalogue, so the two lists are compared by way of their floors.
Figure longListFigure(const Readings& longList, const Readings& list) {
    // With 1.5 floors against 1.25 the value is 1.2, which just meets the target.
    const double with5000 = longList.at("frame_vs_floor");
    const double with84 = list.at("frame_vs_floor");
    return {"list_5000_vs_84", with5000 / with84, 1.2,
            format("%.2f floors against %.2f", with5000, with84)};
}

// The two moments come from different processes: the child prints the first and tryToRun() adds
// the second.
double timeUntilReady(const Readings& process) {
    return process.at("ready_at_ms") - process.at("started_at_ms");
}

Figure launchFigure() {
    std::vector<double> windows, launches, waits;
    // Floor and game take turns, so that a machine that slows down meanwhile slows both series.
    for (int i = 0; i < kLaunches; ++i) {
        windows.push_back(timeUntilReady(runFloor()));
        const Readings game = runProbe("launch");
        launches.push_back(timeUntilReady(game));
        waits.push_back(game.at("fixed_wait_ms"));
    }
    const double launch = median(launches), window = median(windows), wait = median(waits);
    // The fixed wait is added to the floor, so it is not held against the game: a launch of 800 ms
    // against a window of 300 and a wait of 200 gives 1.6.
    return {"launch_vs_floor", launch / (window + wait), 1.6,
            format("%.0f ms against %.0f + %.0f ms", launch, window, wait)};
}

Figure memoryFigure() {
    const double game = runProbe("memory").at("peak_mb");
    const double floor = runFloor().at("peak_mb");
    return {"memory_over_floor_mb", game - floor, 50,
            format("%.0f MB against %.0f MB", game, floor)};
}

Figure tempoFigure() {
    const Readings tempo = runProbe("tempo");
    return {"tempo_error_percent", tempo.at("error_percent"), 0.1,
            format("%+.4f ticks in a minute on the worst simulated display, by the window's loop",
                   tempo.at("ticks_off_in_a_minute"))};
}

}  // namespace

std::vector<Figure> measureFigures() {
    // These four are kept because several figures share them; `list` serves its own figure and the
    // comparison with the long list. The tempo, launch and memory probes run while the list below
    // is built, from top to bottom.
    const Readings play = runProbe("play");
    const Readings list = runProbe("list-84");
    const Readings longList = runProbe("list-5000");
    const Readings touch = runProbe("touch");
    return {
        frameFigure("play_frame_vs_floor", play, 1.5),
        {"play_frame_vs_scene", play.at("frame_vs_scene_floor"), 1.0,
         format("%.2f ms against the same frame in bare GL, %.2f ms", play.at("frame_ms"),
                play.at("scene_floor_ms"))},
        frameFigure("list_frame_vs_floor", list, 1.0),
        {"play_tick_p99_ms", play.at("tick_p99_ms"), 0.25,
         format("of %.0f ticks", play.at("ticks"))},
        {"play_draw_calls", play.at("draw_calls"), 16, "the most in any of them"},
        {"scroll_tick_allocations", play.at("scroll_allocations"), 0,
         format("the most in %.0f such ticks", play.at("scroll_ticks"))},
        {"touch_to_sound_ms", touch.at("p99_ms"), 7,
         format("p99 of %.0f touches; median %.1f", touch.at("touches"), touch.at("median_ms"))},
        tempoFigure(),
        longListFigure(longList, list),
        launchFigure(),
        memoryFigure(),
    };
}

}  // namespace bench
