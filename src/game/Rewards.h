#pragma once

#include <algorithm>
#include <array>

#include "song/SongData.h"

/// What the game costs and what it pays, in diamonds, and the chances of its rewards. The event's
/// boxes are in event/EventBoxes.h, the diamond packs in home/PurchaseDialog.cpp, the stars in
/// song/SongData.h.

/// What a new player has.
inline constexpr int kStartingDiamonds = 30;
/// For a video watched from the top bar or in the diamond shop.
inline constexpr int kVideoDiamonds = 15;
/// For each day of the sign-in's week, from the first. It keeps the sign-in's own name, as does
/// `signin_reward_type` in home/SignInManager.cpp, which tells the days that show a gift box.
inline constexpr std::array signin_reward_val{5, 10, 15, 15, 20, 20, 25};
/// For the daily challenge's three boxes. The first two open after that many finished days of the
/// month, the third with every day of it.
inline constexpr std::array kChallengeBoxDiamonds{50, 100, 150};
inline constexpr std::array kChallengeBoxDays{10, 20};

/// For the first, second and third revive of a run.
inline constexpr std::array kRevivePrices{10, 15, 20};
inline constexpr int kMaxRevives = static_cast<int>(kRevivePrices.size());

/// By the stars of a run.
inline constexpr std::array<int, kMaxStars + 1> kDiamondsByStars{0, 5, 10, 15, 30, 40};

/// Added the first time that a day of the daily challenge is finished.
inline constexpr int kChallengeDayDiamonds = 10;
/// For the video of a result screen's reward card.
inline constexpr int kCardDiamonds = 15;
/// For each block of the lottery's ring, clockwise from the middle of its left column. The fifth
/// is the gift box.
inline constexpr std::array kLotteryDiamonds{15, 20, 15, 50, 35, 10, 5, 30};

/// A result screen's reward card is drawn from a number in [0, 1). Below `kStarsForLottery` stars:
/// up to `kFewStarsCardB` the video card of look B, below `kFewStarsCardC` that of look C, else the
/// gift. From it: below `kLotteryCard` the lottery, below `kManyStarsCardA` look A, below
/// `kManyStarsCardB` look B, else the gift.
inline constexpr int kStarsForLottery = 4;
inline constexpr double kFewStarsCardB = 0.33;
inline constexpr double kFewStarsCardC = 0.66;
inline constexpr double kLotteryCard = 0.5;
inline constexpr double kManyStarsCardA = 0.66;
inline constexpr double kManyStarsCardB = 0.83;

constexpr int revivePrice(int revivesUsed) {
    return kRevivePrices[std::clamp(revivesUsed, 0, kMaxRevives - 1)];
}

constexpr int diamondsForStars(int stars) {
    return kDiamondsByStars[std::clamp(stars, 0, kMaxStars)];
}
