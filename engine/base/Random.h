#pragma once

#include <cstdint>

namespace engine {

/// Restarts the shared Mersenne twister, which otherwise starts from the system's entropy.
void seedRandom(std::uint32_t seed);

/// Uniform over `low` to `high`, both included.
int randomInt(int low, int high);
float randomFloat(float low, float high);

}  // namespace engine
