#pragma once

#include <string>

#include "tests/stress/Dice.h"

namespace stress {

/// One mutated input.
struct Damage {
    enum class Kind { Tiles, Catalogue, Themes, Strings, Layout, Sheet, Legacy, Stored, Package };
    static constexpr int kKindCount = 9;
    static constexpr const char* kLegacyFile = "UserDefault.json";

    Kind kind;
    /// In the assets, or for the last three kinds in the data folder.
    std::string file;
    std::string bytes;

    /// `package` names the event's package; `outside` is a path that a hostile one aims at.
    static Damage make(Dice& dice, const std::string& package, const std::string& outside);

    bool isAsset() const { return kind < Kind::Legacy; }
};

}  // namespace stress
