#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How a text is set, whatever its font.
struct TextStyle {
    float fontSize = 0;
    /// A side of 0 follows the text.
    Size box;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    bool shrinksToFit = false;
    /// Points between characters.
    float extraKerning = 0;
};

}  // namespace engine
