/*
 * Names in a warning each character that a font cannot draw, but stays silent for those that only
 * steer layout.
 */
#include "engine/text/Font.h"

#include "engine/base/Log.h"

namespace engine {

void Font::reportMissing(char32_t character) const {
    if (isInvisible(character)) return;
    log::warning("The font %s has no glyph for U+%04X", m_name.c_str(), unsigned{character});
}

bool Font::isInvisible(char32_t character) {
    const bool isJoinerOrDirectionMark = character >= 0x200B && character <= 0x200F;
    const bool isEmbedding = character >= 0x202A && character <= 0x202E;
    const bool isVariationSelector = character >= 0xFE00 && character <= 0xFE0F;
    // Control characters count as well, so a tab, U+0009, passes without a warning.
    return character < U' ' || character == 0xFEFF || isJoinerOrDirectionMark || isEmbedding ||
           isVariationSelector;
}

}  // namespace engine
