#pragma once

#include <map>
#include <optional>
#include <string>

/// Prepares Arabic text for labels, which draw code points as they come from left to right: letters
/// take their contextual forms and each right-to-left run is reversed.
namespace ShapingEngine {

/// The contextual forms of a letter; a space where it has none. The isolated form is the letter.
struct Glyph {
    char16_t initial = u' ';
    char16_t medial = u' ';
    char16_t final = u' ';

    static std::map<char16_t, Glyph> init_arabic();
};

/// Text that is not valid UTF-8 comes back as it is. With `punctuation`, ASCII punctuation between
/// right-to-left words belongs to their run, as spaces always do.
std::string render(const std::string& text, bool punctuation);
void render_ref(std::u16string& text, bool punctuation);

void shape_glyphs(std::u16string& text);
void reorder_glyphs(std::u16string& text, bool punctuation);

namespace Helper {

/// UTF-8 to UTF-16; nothing when the text is not valid.
std::optional<std::u16string> widen(const std::string& text);
std::string narrow(const std::u16string& text);
/// Replaces the first occurrence and tells whether there was one.
bool wreplace(std::u16string& text, const std::u16string& pattern,
              const std::u16string& replacement);

}  // namespace Helper
}  // namespace ShapingEngine
