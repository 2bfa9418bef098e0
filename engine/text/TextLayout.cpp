/*
 * Shapes a text once in ems, breaks it into lines and places the glyphs in points. Since shaping
 * does not depend on the size, the search for a smaller one only breaks lines again. Paragraphs
 * and lines are ranges of m_glyphs. breakLines leaves its result in m_lines and m_splitsWord, so
 * whatever measures or places lines must follow a call of it with the same size.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// Points by which rounding may carry a text over a box that was measured from it.
constexpr float kTolerance = 0.01f;
constexpr int kShrinkSteps = 10;

bool isIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

bool isAmong(std::u32string_view characters, char32_t character) {
    return characters.find(character) != std::u32string_view::npos;
}

bool canBreakBetween(char32_t before, char32_t after) {
    // The break lies before the first of several spaces; breakParagraph then drops them all from
    // the start of the next line.
    if (after == U' ') return before != U' ';
    // This test and the next come before the one for ideographs, which would let a line end on an
    // opening bracket or begin with a full stop.
    if (isAmong(U"（《「『【“‘(", before)) return false;
    if (isAmong(U"，。、！？：；）》」』】”’…,.!?:;)%", after)) return false;
    // Keeps "-5" and "10-20" whole, while "well-known" may break after its hyphen.
    const bool followsHyphen = before == U'-' && (after < U'0' || after > U'9');
    return followsHyphen || isIdeographic(before) || isIdeographic(after);
}

/// The share of the spare room that lies before the text: the values of either alignment run from
/// its start over its centre to its end.
template <class Align>
float leadingShare(Align align) {
    // Relies on the order of the enumerators: Left is 0, Center 0.5 and Right 1.
    return static_cast<int>(align) * 0.5f;
}

}  // namespace

void TextLayout::arrange(Font* font, std::u32string_view text, const TextStyle& style) {
    m_style = style;
    m_size = style.box;
    m_fontSize = style.fontSize;
    m_placed.clear();
    // Written this way round, the test refuses NaN too.
    if (!font || !(m_fontSize > 0)) return;

    shape(*font, text);
    if (style.shrinksToFit && !fitsAt(m_fontSize)) m_fontSize = largestFittingSize();
    // Needed even after the search, whose last trial may have been a size that did not fit.
    breakLines(m_fontSize);
    place();
}

void TextLayout::shape(Font& font, std::u32string_view text) {
    m_metrics = font.metrics();
    m_glyphs.clear();
    m_paragraphs.clear();
    // With <=, an empty text still has one paragraph, and "a\n" has two, the second of them empty.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', begin), text.size());
        const std::size_t firstGlyph = m_glyphs.size();
        font.shape(text.substr(begin, end - begin), m_glyphs);
        m_paragraphs.push_back({firstGlyph, m_glyphs.size()});
        begin = end + 1;
    }
}

void TextLayout::breakLines(float fontSize) {
    // The limit is in ems: a box 100 wide at size 20 holds about 5. Without a width nothing wraps.
    const float limit = m_style.box.width > 0 ? (m_style.box.width + kTolerance) / fontSize
                                              : std::numeric_limits<float>::infinity();
    m_lines.clear();
    m_splitsWord = false;
    for (const Span paragraph : m_paragraphs) breakParagraph(paragraph, limit);
}

void TextLayout::breakParagraph(Span paragraph, float limit) {
    Span rest = paragraph;
    // Runs at least once, so an empty paragraph still takes up a line.
    do {
        const std::size_t end = lineEnd(rest, limit);
        m_lines.push_back({rest.begin, end});
        // Spaces after a break are skipped, but those that open a paragraph stay.
        rest.begin = end;
        while (rest.begin < rest.end && m_glyphs[rest.begin].character == U' ') ++rest.begin;
    } while (rest.begin < rest.end);
}

// Adds up widths until they pass the limit, then goes back to the last allowed break, or failing
// that to the start of the cluster that ran over. With advances of 0.5 and a limit of 2, "ab cde"
// overflows at the d and ends before the space. The result lies past rest.begin unless the range
// is empty, so breakParagraph always advances.
std::size_t TextLayout::lineEnd(Span rest, float limit) {
    std::size_t wordEnd = rest.begin;
    std::size_t clusterEnd = rest.begin;
    float width = 0;
    for (std::size_t i = rest.begin; i < rest.end; ++i) {
        const Glyph& glyph = m_glyphs[i];
        if (i > rest.begin && glyph.character != 0) {
            if (canBreakBetween(m_glyphs[clusterEnd].character, glyph.character)) wordEnd = i;
            clusterEnd = i;
        }
        width += spacingBefore(i, rest) + glyph.advance;
        // The first cluster stays on the line however wide it is; otherwise a very narrow box
        // would never take a glyph.
        if (width <= limit || clusterEnd == rest.begin) continue;
        if (wordEnd > rest.begin) return wordEnd;
        m_splitsWord = true;
        return clusterEnd;
    }
    return rest.end;
}

bool TextLayout::fitsAt(float fontSize) {
    breakLines(fontSize);
    const auto within = [](float length, float side) {
        return side <= 0 || length <= side + kTolerance;
    };
    const Size text = textSize(fontSize);
    // A split word counts as not fitting, even if each piece lies within the box.
    return !m_splitsWord && within(text.width, m_style.box.width) &&
           within(text.height, m_style.box.height);
}

float TextLayout::largestFittingSize() {
    float tooLarge = m_style.fontSize;
    // A size of 40 is searched from about 0.04 up, to within about 0.04. The caller has already
    // found the full size too large; if no trial fits, this lower bound is returned untested.
    float fitting = tooLarge / (1 << kShrinkSteps);
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

float TextLayout::spacingBefore(std::size_t glyph, Span line) const {
    const bool partsCharacters = glyph > line.begin && m_glyphs[glyph].character != 0;
    // Divided by the style's size and not the shrunk one, so the kerning shrinks too: 2 points at
    // size 20 become 1 at size 10.
    return partsCharacters ? m_style.extraKerning / m_style.fontSize : 0;
}

float TextLayout::widthOf(Span line) const {
    float width = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        width += spacingBefore(i, line) + m_glyphs[i].advance;
    }
    return width;
}

Size TextLayout::textSize(float fontSize) const {
    Size ems{0, m_lines.size() * m_metrics.lineHeight};
    for (const Span line : m_lines) ems.width = std::max(ems.width, widthOf(line));
    return ems * fontSize;
}

void TextLayout::place() {
    const Size text = textSize(m_fontSize);
    // Must come before the alignment below, which then finds no spare room on a side that follows
    // the text.
    if (m_size.width <= 0) m_size.width = text.width;
    if (m_size.height <= 0) m_size.height = text.height;

    // Heights count upwards: a text 40 high centred in a box of 100 has its top at 100 - 60 * 0.5
    // = 70.
    const float top =
        m_size.height - (m_size.height - text.height) * leadingShare(m_style.vertical);
    Vec2 pen{0, top - m_metrics.ascent * m_fontSize};
    for (const Span line : m_lines) {
        pen.x = (m_size.width - widthOf(line) * m_fontSize) * leadingShare(m_style.horizontal);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pen.x += spacingBefore(i, line) * m_fontSize;
            m_placed.push_back({m_glyphs[i].id, pen + m_glyphs[i].offset * m_fontSize});
            pen.x += m_glyphs[i].advance * m_fontSize;
        }
        pen.y -= m_metrics.lineHeight * m_fontSize;
    }
}

}  // namespace engine
