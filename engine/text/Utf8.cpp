#include "engine/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isValid(char32_t character, int length) {
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character >= kLeastOfLength[length] && character <= 0x10FFFF && !isSurrogate;
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return isValid(character, length) ? character : kReplacement;
}

}  // namespace

void decodeUtf8(std::string_view text, std::u32string& characters) {
    characters.clear();
    while (!text.empty()) characters.push_back(takeCharacter(text));
}

}  // namespace engine
