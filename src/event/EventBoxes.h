#pragma once

#include <array>

struct EventBox {
    int badgesNeeded;
    int diamonds;
};

/// The reward boxes of every event.
inline constexpr std::array<EventBox, 5> kEventBoxes{
    {{30, 10}, {100, 20}, {240, 40}, {500, 80}, {1000, 200}}};
