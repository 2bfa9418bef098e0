#pragma once

#include <climits>
#include <cstdint>

namespace engine {

/// Restarts the shared Mersenne twister, which otherwise starts from the system's entropy.
void seedRandom(std::uint32_t seed);

/// Uniform over `low` to `high`, both included.
int randomInt(int low, int high);
/// From 0 to `count` - 1.
inline int randomBelow(int count) {
    return randomInt(0, INT_MAX) % count;
}

}  // namespace engine
