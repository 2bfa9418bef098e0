#pragma once

#include <string>

namespace stress {

/// The sandbox store's file, in the data folder.
inline constexpr const char* kLedgerFile = "sandbox-purchases.txt";

/// What the player has at one moment, and what the next tick or event may make of it.
struct Wealth {
    /// In diamonds: the balance, the prices of the songs and themes owned, the purchases that the
    /// store still holds and that were not paid, less the boxes opened. Buying and claiming leave
    /// it as it is, and so does a kill at any moment.
    int worth = 0;
    /// What the screens that are open can add to it and take from it.
    int mostGain = 0;
    int mostLoss = 0;
    int ownedItems = 0;
    /// The sum of the best scores.
    int records = 0;

    static Wealth now();

    /// What is wrong if `next` follows this; empty when it may.
    std::string objectionTo(const Wealth& next) const;
};

}  // namespace stress
