/*
 * Draws all numbers from one generator, made on first use.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

int randomInt(int low, int high) {
    // The distribution requires that `low` is not above `high`.
    return std::uniform_int_distribution(low, high)(generator());
}

}  // namespace engine
