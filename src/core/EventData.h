#pragma once

#include <string>

/// The state of a reward box. The numbers are stored, and name the box's pictures.
enum class ClaimStateEnum { Locked = 1, Claimable = 2, Claimed = 3 };

/// The state of an event's package of art.
enum class PackageState {
    /// Not fetched or checked yet: the event does not run.
    None = 0,
    /// The package could not be fetched or was unfit: the event runs with the built-in art.
    DownloadFailed = 1,
    Ready = 2,
};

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
