#pragma once

#include <ctime>
#include <functional>

/// The wall clock, which tests can replace.
namespace engine::calendar {

/// Seconds since the Unix epoch.
std::time_t now();
std::tm localNow();

void replaceClock(std::function<std::time_t()> clock);

}  // namespace engine::calendar
