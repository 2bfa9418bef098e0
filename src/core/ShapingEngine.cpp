/*
 * Prepares Arabic text for a renderer that draws characters from left to right without joining
 * them. `render` widens UTF-8 to UTF-16, and `render_ref` merges lam and alef, picks joined forms
 * and reverses right-to-left runs, in that order. Merging and shaping look for plain letters in
 * reading order, so neither would work after the reversal. Text that is not valid UTF-8 is
 * returned unchanged.
 */
#include "core/ShapingEngine.h"

#include <algorithm>
#include <cctype>

#include "engine/text/Utf8.h"

namespace ShapingEngine {
namespace {

constexpr char16_t kNoForm = u' ';
constexpr char16_t kLam = 0x0644;
constexpr char16_t kTatweel = 0x0640;
constexpr char16_t kAlefMaksura = 0x0649;

/// A letter and its isolated presentation form, which Unicode follows with the final form and, for
/// a letter that joins both ways, the initial and the medial one.
struct Letter {
    char16_t plain;
    char16_t isolated;
};

constexpr Letter kDualJoining[] = {
    {0x0626, 0xFE89}, {0x0628, 0xFE8F}, {0x062A, 0xFE95}, {0x062B, 0xFE99}, {0x062C, 0xFE9D},
    {0x062D, 0xFEA1}, {0x062E, 0xFEA5}, {0x0633, 0xFEB1}, {0x0634, 0xFEB5}, {0x0635, 0xFEB9},
    {0x0636, 0xFEBD}, {0x0637, 0xFEC1}, {0x0638, 0xFEC5}, {0x0639, 0xFEC9}, {0x063A, 0xFECD},
    {0x0641, 0xFED1}, {0x0642, 0xFED5}, {0x0643, 0xFED9}, {0x0644, 0xFEDD}, {0x0645, 0xFEE1},
    {0x0646, 0xFEE5}, {0x0647, 0xFEE9}, {0x064A, 0xFEF1},
};

constexpr Letter kRightJoining[] = {
    {0x0622, 0xFE81}, {0x0623, 0xFE83}, {0x0624, 0xFE85}, {0x0625, 0xFE87},
    {0x0627, 0xFE8D}, {0x0629, 0xFE93}, {0x062F, 0xFEA9}, {0x0630, 0xFEAB},
    {0x0631, 0xFEAD}, {0x0632, 0xFEAF}, {0x0648, 0xFEED},
};

/// Each alef, and the ligature that it forms with a lam before it.
constexpr Letter kLamAlefs[] = {
    {0x0627, 0xFEFB}, {0x0623, 0xFEF7}, {0x0625, 0xFEF9}, {0x0622, 0xFEF5}};

char16_t after(char16_t form, int places) {
    return static_cast<char16_t>(form + places);
}

Glyph formsOf(char16_t character) {
    // Built at the first call and then shared. A character without an entry gets a default
    // `Glyph`, which must read as having no forms.
    static const std::map<char16_t, Glyph> table = Glyph::init_arabic();
    const auto found = table.find(character);
    return found == table.end() ? Glyph{} : found->second;
}

char16_t formBetween(char16_t previous, char16_t character, char16_t next) {
    const Glyph forms = formsOf(character);
    // A letter joins the one after it only if it has an initial form. In beh, alef, beh, the first
    // beh becomes initial (0xFE91) and the alef final (0xFE8E). The alef has no initial form, so
    // the last beh joins nothing and keeps its plain code, 0x0628.
    const bool joinsPrevious = formsOf(previous).initial != kNoForm && forms.final != kNoForm;
    const bool joinsNext = forms.initial != kNoForm && formsOf(next).final != kNoForm;
    if (joinsPrevious && joinsNext && forms.medial != kNoForm) return forms.medial;
    if (joinsPrevious) return forms.final;
    return joinsNext ? forms.initial : character;
}

bool isHaraka(char16_t c) {
    return c >= 0x064B && c <= 0x065F;
}

bool isRightToLeft(char16_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

}  // namespace

std::map<char16_t, Glyph> Glyph::init_arabic() {
    // Tatweel has no medial form, so between two joining letters it takes its final form, which is
    // itself. Alef maksura has its plain code as initial and medial form, so that its neighbours
    // still join to it.
    std::map<char16_t, Glyph> table{{kTatweel, {kTatweel, kNoForm, kTatweel}},
                                    {kAlefMaksura, {kAlefMaksura, kAlefMaksura, 0xFEF0}}};
    for (const auto [plain, isolated] : kDualJoining) {
        // The order is initial, medial, final. Beh, isolated at 0xFE8F, gets 0xFE91, 0xFE92 and
        // 0xFE90.
        table[plain] = {after(isolated, 2), after(isolated, 3), after(isolated, 1)};
    }
    for (const auto [plain, isolated] : kRightJoining) table[plain].final = after(isolated, 1);
    // A ligature is looked up by its isolated form, which `render_ref` has put into the text, and
    // joins only the letter before it.
    for (const auto [alef, ligature] : kLamAlefs) table[ligature].final = after(ligature, 1);
    return table;
}

std::string render(const std::string& text, bool punctuation) {
    std::optional<std::u16string> wide = Helper::widen(text);
    if (!wide) return text;
    render_ref(*wide, punctuation);
    return Helper::narrow(*wide);
}

void render_ref(std::u16string& text, bool punctuation) {
    // Must come before shaping, which would replace the plain lam and alef that are searched for.
    // Each replacement shortens the text, so the loop ends.
    for (const auto [alef, ligature] : kLamAlefs) {
        while (Helper::wreplace(text, {kLam, alef}, {ligature})) continue;
    }
    shape_glyphs(text);
    reorder_glyphs(text, punctuation);
}

void shape_glyphs(std::u16string& text) {
    // Letters join across their vowel marks.
    std::u16string letters = u" " + text + u" ";
    // Neighbours are read from this copy, because `text` is overwritten with forms that the table
    // does not know. The spaces around it give the first and last letters a neighbour. `i` skips
    // the marks just as the copy does, which keeps the two in step.
    std::erase_if(letters, isHaraka);
    std::size_t i = 1;
    for (char16_t& character : text) {
        if (isHaraka(character)) continue;
        character = formBetween(letters[i - 1], letters[i], letters[i + 1]);
        ++i;
    }
}

void reorder_glyphs(std::u16string& text, bool punctuation) {
    const auto continuesRun = [punctuation](char16_t c) {
        // With `punctuation`, a mark between two Arabic words is reversed along with them; without
        // it, the mark ends the run and each word is reversed in its place. The test for ASCII
        // comes first because `std::ispunct` accepts only a limited range.
        return isRightToLeft(c) || c == u' ' || (punctuation && c < 0x80 && std::ispunct(c));
    };
    auto end = text.begin();
    while (end != text.end()) {
        // With capitals for Arabic letters, "abc XY ZW def" becomes "abc WZ YX def". Stepping back
        // over trailing spaces stops at `start` at the latest, as that character is right-to-left.
        // If none is left, the range is empty and the loop ends.
        const auto start = std::find_if(end, text.end(), isRightToLeft);
        end = std::find_if_not(start, text.end(), continuesRun);
        // Spaces before other text stay between the two; those that end the text go with the run.
        if (end != text.end()) {
            while (!isRightToLeft(end[-1])) --end;
        }
        std::reverse(start, end);
    }
}

namespace Helper {
namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;

bool isSurrogate(char32_t unit, char32_t kind) {
    // Clears the low ten bits, which hold the payload: 0xD83D becomes 0xD800.
    return (unit & ~char32_t{0x3FF}) == kind;
}

std::string utf8(char32_t point) {
    if (point < 0x80) return {static_cast<char>(point)};
    const int followers = point < 0x800 ? 1 : point < kFirstPaired ? 2 : 3;
    // The shift leaves the length marker in the low byte: 0xC0, 0xE0 or 0xF0 for one, two or three
    // followers. 0xFE91 has two and gives the bytes EF BA 91.
    std::string bytes{static_cast<char>(0xFF80 >> followers | point >> 6 * followers)};
    for (int i = followers - 1; i >= 0; --i)
        bytes += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
    return bytes;
}

}  // namespace

std::optional<std::u16string> widen(const std::string& text) {
    std::u32string points;
    engine::decodeUtf8(text, points);
    std::u16string wide;
    for (const char32_t point : points) {
        if (point < kFirstPaired) {
            wide += static_cast<char16_t>(point);
        } else {
            // 0x1F600 becomes 0xD83D and 0xDE00. The low half needs no subtraction, since the low
            // ten bits of 0x10000 are zero.
            wide += static_cast<char16_t>(kHighSurrogate + ((point - kFirstPaired) >> 10));
            wide += static_cast<char16_t>(kLowSurrogate + (point & 0x3FF));
        }
    }
    // The decoder replaces what is malformed, so such a text does not come back the same.
    return narrow(wide) == text ? std::optional(wide) : std::nullopt;
}

std::string narrow(const std::u16string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        // At the last unit, `text[i + 1]` is the string's closing null, which is no surrogate. An
        // unpaired surrogate is encoded by itself.
        if (isSurrogate(point, kHighSurrogate) && isSurrogate(text[i + 1], kLowSurrogate)) {
            point = kFirstPaired + ((point - kHighSurrogate) << 10) + (text[++i] - kLowSurrogate);
        }
        bytes += utf8(point);
    }
    return bytes;
}

bool wreplace(std::u16string& text, const std::u16string& pattern,
              const std::u16string& replacement) {
    // Replaces the first match only; the result tells a caller whether to try again. In such a
    // loop the replacement must not contain the pattern.
    const std::size_t place = text.find(pattern);
    if (place == std::u16string::npos) return false;
    text.replace(place, pattern.size(), replacement);
    return true;
}

}  // namespace Helper
}  // namespace ShapingEngine
