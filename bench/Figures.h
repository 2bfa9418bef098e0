#pragma once

#include <string>
#include <vector>

namespace bench {

struct Figure {
    const char* key;
    double value;
    /// The most that it should be.
    double target;
    /// The readings that it was made from.
    std::string detail;
};

/// Runs every probe, one after another.
std::vector<Figure> measureFigures();

}  // namespace bench
