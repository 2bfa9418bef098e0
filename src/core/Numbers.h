#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

/// The whole part of a number that may come from a file: clamped to an int, and 0 for NaN.
inline int truncateToInt(double number) {
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}
