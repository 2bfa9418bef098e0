#pragma once

#include <string>

#include "event/EventBoxes.h"

/// A timed event and the player's progress in it.
struct EventData {
    /// 0 or less: no event.
    int EventId = 0;
    int EventResId = 0;
    /// Unix seconds.
    int StartTime = 0;
    int EndTime = 0;
    int BadgeNum = 0;
    /// Worked out at each start, never stored.
    PackageState resState = PackageState::None;
    /// The boxes' `ClaimStateEnum` numbers, joined by "&".
    std::string EventBoxState = "1&1&1&1&1";

    bool operator==(const EventData&) const = default;
};
