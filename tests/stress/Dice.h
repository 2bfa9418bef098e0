#pragma once

#include <cstddef>
#include <iterator>
#include <random>

namespace stress {

/// The checks' own random numbers, which leave the game's generator alone.
class Dice {
public:
    explicit Dice(unsigned seed) : m_generator(seed) {}

    unsigned seed() { return m_generator(); }
    int below(std::size_t limit) { return static_cast<int>(m_generator() % limit); }
    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    float fraction() { return static_cast<float>(below(1000)) / 1000; }
    bool percent(int chance) { return below(100) < chance; }

    template <class Range>
    auto pick(const Range& range) {
        return *std::next(std::begin(range), below(std::size(range)));
    }

private:
    std::mt19937 m_generator;
};

}  // namespace stress
