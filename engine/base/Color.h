#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A colour without opacity, which nodes keep apart.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;

    /// Reads "#RRGGBB".
    static std::optional<Color> parse(std::string_view text);
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color grey{166, 166, 166};
}  // namespace colors

}  // namespace engine
