/*
 * Carries measurements between processes as lines of a name and a number, and holds the clock,
 * memory and statistics helpers that the probes and floors share. print() and parseReadings() are
 * two ends of one format and must change together.
 */
#include "bench/Readings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bench {

void print(const Readings& readings) {
    for (const auto& [name, value] : readings) std::printf("%s %f\n", name.c_str(), value);
    std::fflush(stdout);
}

Readings parseReadings(const std::string& text) {
    Readings readings;
    std::istringstream words(text);
    // Splits on white space, so a name must not contain any. A word that is not a number where one
    // is due fails the stream and ends the loop.
    for (std::string name; words >> name;) words >> readings[name];
    return readings;
}

void giveUp(const std::string& reason) {
    std::fprintf(stderr, "Nothing can be measured: %s\n", reason.c_str());
    // Leaves at once, without running destructors or exit handlers.
    std::_Exit(EXIT_FAILURE);
}

double nowInMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        // The kernel gives this in kB: 51200 becomes 50.
        if (word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    giveUp("the system does not tell the peak resident memory");
}

double percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) giveUp("there are no samples");
    std::ranges::sort(samples);
    // For 200 samples at 99 percent the rank is 198, hence index 197. The median of four samples
    // is the second, not a mean of two.
    return samples[static_cast<std::size_t>(std::ceil(samples.size() * percent / 100)) - 1];
}

double median(const std::vector<double>& samples) {
    return percentile(samples, 50);
}

}  // namespace bench
