#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// What one process has measured, by name.
using Readings = std::map<std::string, double>;

/// Writes them to standard output, where the process that started this one reads them.
void print(const Readings& readings);
Readings parseReadings(const std::string& text);

/// Ends the process with a line that says why nothing can be measured.
[[noreturn]] void giveUp(const std::string& reason);

/// The monotonic clock, which is the same in every process.
double nowInMs();
double peakResidentMb();

double millisecondsFor(const auto& work) {
    const double start = nowInMs();
    work();
    return nowInMs() - start;
}

/// The smallest sample that `percent` of them do not exceed.
double percentile(std::vector<double> samples, double percent);
double median(const std::vector<double>& samples);

}  // namespace bench
