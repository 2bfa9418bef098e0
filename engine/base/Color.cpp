/*
 * Reads a colour from text as one hexadecimal number and splits it into bytes.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops short at anything but a hexadecimal digit.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // The casts keep the low byte: 0xFF8000 gives 0xFF, then 0xFF80 cut to 0x80, then 0x00.
    return Color{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                 static_cast<std::uint8_t>(value)};
}

}  // namespace engine
