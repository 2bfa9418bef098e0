/*
 * Serves both as the benchmark that a person starts and as the probe processes that it starts from
 * itself. Without a probe it measures all figures and prints them as a table or as JSON; with
 * --probe it takes one measurement and prints raw readings for the parent to parse. The SDL
 * drivers and the cores are settled before either, so that child processes inherit them.
 */
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/Child.h"
#include "bench/Figures.h"
#include "bench/floor/BareWindow.h"
#include "bench/probes/Probes.h"

using namespace bench;

namespace {

constexpr int kBadOption = 2;

// A value equal to its target is ok, so a target of 0 is met by exactly 0.
void printTable(const std::vector<Figure>& figures) {
    std::printf("%-24s %9s %8s\n", "", "measured", "at most");
    for (const auto& [key, value, target, detail] : figures) {
        std::printf("%-24s %9.3g %8g  %-7s %s\n", key, value, target,
                    value <= target ? "ok" : "MISSED", detail.c_str());
    }
}

void printJson(const std::vector<Figure>& figures) {
    for (const Figure& figure : figures) {
        // The first figure is known by its address, so the loop must go by reference; a copy would
        // never match.
        std::printf("%s\"%s\": %.4g", &figure == &figures.front() ? "{" : ", ", figure.key,
                    figure.value);
    }
    std::puts("}");
}

Readings probe(const std::string& name, const std::string& folder) {
    drive::Options options;
    options.dataFolder = folder;
    // Two steps up from the program: build/bin/x leads to build/assets.
    options.assetsFolder = ownProgram().parent_path().parent_path() / "assets";
    // The same size as the floor's window, so that game and floor fill equally many pixels.
    options.size = {BareWindow::kWidth, BareWindow::kHeight};

    if (name == "play") return probePlay(options);
    if (name == "list-84") return probeList(options, 84);
    if (name == "list-5000") return probeList(options, 5000);
    if (name == "touch") return probeTouch(options);
    if (name == "tempo") return probeTempo(options);
    if (name == "launch") return probeLaunch(options);
    if (name == "memory") return probeMemory(options);
    // Does not return, so no value is needed after it.
    giveUp("there is no probe called " + name);
}

/// Keeps this process and those that it starts to the first `count` cores that it may use, as a
/// phone's busy cores would.
void pinToCores(const std::string& count) {
    // atoi() gives 0 for text that is not a number, which the check for less than 1 turns away.
    const int wanted = std::atoi(count.c_str());
    cpu_set_t allowed, pinned;
    if (wanted < 1 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        giveUp("--cores needs a number of cores");
    }
    CPU_ZERO(&pinned);
    // Walks the cores by number and skips those not allowed: with 2, 3, 6 and 7 allowed and two
    // wanted, it takes 2 and 3.
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&pinned) < wanted; ++core) {
        if (CPU_ISSET(core, &allowed)) CPU_SET(core, &pinned);
    }
    if (CPU_COUNT(&pinned) < wanted) giveUp("there are fewer cores than --cores asks for");
    sched_setaffinity(0, sizeof pinned, &pinned);
}

/// Takes `--cores N` out of the arguments, wherever it stands among them, and keeps to N cores.
void takeCores(std::vector<std::string>& arguments) {
    const auto option = std::find(arguments.begin(), arguments.end(), "--cores");
    if (option == arguments.end()) return;
    // Has to come before option[1] is read, which would otherwise lie past the end.
    if (option + 1 == arguments.end()) giveUp("--cores needs a number of cores");
    pinToCores(option[1]);
    arguments.erase(option, option + 2);
}

}  // namespace

int main(int argc, char** argv) {
    // Set before SDL starts, and over any value that the caller has set. Children get them too,
    // since they are spawned with this environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Done first, so that the tests below can go by count and position: "--json --cores 2" is left
    // as "--json".
    takeCores(arguments);
    if (arguments.empty()) {
        // Goes to the error stream, which keeps standard output for the results.
        std::fputs("Measuring the game; this takes under a minute.\n", stderr);
        printTable(measureFigures());
    } else if (arguments.size() == 1 && arguments[0] == "--json") {
        printJson(measureFigures());
    } else if (arguments.size() == 3 && arguments[0] == "--probe") {
        // The parent parses the whole of standard output, so anything else written there would be
        // taken for a reading.
        print(probe(arguments[1], arguments[2]));
    } else {
        std::fputs("usage: velquorandis-bench [--cores N] [--json | --probe NAME EMPTY_FOLDER]\n",
                   stderr);
        return kBadOption;
    }
}
