#pragma once

#include <algorithm>
#include <array>

#include "song/SongData.h"

/// What a run costs and what it pays, in diamonds.

/// For the first, second and third revive of a run.
inline constexpr std::array kRevivePrices{10, 15, 20};
inline constexpr int kMaxRevives = static_cast<int>(kRevivePrices.size());

/// By the stars of a run.
inline constexpr std::array<int, kMaxStars + 1> kDiamondsByStars{0, 5, 10, 15, 30, 40};

/// Added the first time that a day of the daily challenge is finished.
inline constexpr int kChallengeDayDiamonds = 10;
/// For the video of a result screen's reward card.
inline constexpr int kCardDiamonds = 15;

constexpr int revivePrice(int revivesUsed) {
    return kRevivePrices[std::clamp(revivesUsed, 0, kMaxRevives - 1)];
}

constexpr int diamondsForStars(int stars) {
    return kDiamondsByStars[std::clamp(stars, 0, kMaxStars)];
}
