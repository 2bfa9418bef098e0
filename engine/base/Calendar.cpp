/*
 * Reads the system's clock unless a replacement is set, and derives local time from the same
 * reading.
 */
#include "engine/base/Calendar.h"

namespace engine::calendar {
namespace {

std::function<std::time_t()> g_replacement;

}  // namespace

std::time_t now() {
    return g_replacement ? g_replacement() : std::time(nullptr);
}

std::tm localNow() {
    const std::time_t time = now();
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

// An empty function brings the system's clock back.
void replaceClock(std::function<std::time_t()> clock) {
    g_replacement = std::move(clock);
}

}  // namespace engine::calendar
