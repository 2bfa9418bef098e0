/*
 * Works through UTF-8 one sequence at a time, starting from a text that must not be empty.
 * Decoding steps over a whole malformed sequence and puts one U+FFFD in its place, while the
 * printable form steps a single byte past it, so that no bad byte goes unseen.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Sequence {
    char32_t character = kReplacement;
    /// How many bytes were read, also of a malformed one: at least one.
    std::size_t length = 1;
    bool isValid = false;
};

// Refuses overlong forms, surrogates and values beyond U+10FFFF. The table is indexed by length:
// C0 80 decodes to 0, below the 0x80 that two bytes must reach.
bool isValid(char32_t character, int length) {
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character >= kLeastOfLength[length] && character <= 0x10FFFF && !isSurrogate;
}

// The leading one bits of the first byte give the length. E2 82 AC has three, so the lead keeps 2,
// the next byte makes it 0x82 and the last 0x20AC.
Sequence firstSequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    if (length == 0) return {lead, 1, true};
    if (length == 1 || length > 4) return {};

    char32_t character = lead & (0x7F >> length);
    const auto read = static_cast<std::size_t>(length);
    for (std::size_t i = 1; i < read; ++i) {
        // Stops before a byte that continues nothing, so that this byte can begin the next
        // sequence.
        if (i == text.size() || (text[i] & 0xC0) != 0x80) return {.length = i};
        character = character << 6 | (text[i] & 0x3F);
    }
    return isValid(character, length) ? Sequence{character, read, true} : Sequence{.length = read};
}

char32_t takeCharacter(std::string_view& text) {
    const Sequence sequence = firstSequence(text);
    text.remove_prefix(sequence.length);
    return sequence.character;
}

/// C0, DEL and C1: what a terminal may take for a command.
bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

void appendEscaped(std::string_view bytes, std::string& text) {
    constexpr char kDigits[] = "0123456789abcdef";
    for (const char byte : bytes) {
        // Where char is signed, a byte from 0x80 up would give a negative index without this cast.
        const auto value = static_cast<unsigned char>(byte);
        text += {'\\', 'x', kDigits[value >> 4], kDigits[value & 0xF]};
    }
}

}  // namespace

void decodeUtf8(std::string_view text, std::u32string& characters) {
    characters.clear();
    while (!text.empty()) characters.push_back(takeCharacter(text));
}

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const Sequence sequence = firstSequence(text);
        // A malformed sequence gives back all but its first byte, which may begin a good one.
        const std::size_t length = sequence.isValid ? sequence.length : 1;
        const std::string_view bytes = text.substr(0, length);
        if (!sequence.isValid || isControl(sequence.character)) {
            appendEscaped(bytes, shown);
        } else {
            shown += bytes;
        }
        text.remove_prefix(length);
    }
    return shown;
}

}  // namespace engine
