#pragma once

#include <array>

/// The state of a reward box. The numbers are stored, and name the box's pictures.
enum class ClaimStateEnum { Locked = 1, Claimable = 2, Claimed = 3 };

/// The state of an event's package of art.
enum class PackageState {
    /// Not fetched yet, or it could not be extracted: the event does not run.
    None = 0,
    /// The event runs with the built-in art.
    DownloadFailed = 1,
    Ready = 2,
};

struct EventBox {
    int badgesNeeded;
    int diamonds;
};

/// The reward boxes of every event.
inline constexpr std::array<EventBox, 5> kEventBoxes{
    {{30, 10}, {100, 20}, {240, 40}, {500, 80}, {1000, 200}}};
