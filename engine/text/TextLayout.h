#pragma once

#include <span>

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// Breaks a text into lines and places its glyphs. It keeps its memory from one text to the next.
class TextLayout {
public:
    struct PlacedGlyph {
        std::uint32_t id = 0;
        /// On the baseline, in points from the bottom left of the whole.
        Vec2 pen;
    };

    /// Without a font or a font size, only the style's box is left.
    void arrange(Font* font, std::u32string_view text, const TextStyle& style);

    Size size() const { return m_size; }
    /// Less than the style's where the text had to shrink.
    float fontSize() const { return m_fontSize; }
    std::span<const PlacedGlyph> glyphs() const { return m_placed; }

private:
    /// A range of the glyphs.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    void shape(Font& font, std::u32string_view text);
    void breakLines(float fontSize);
    void breakParagraph(Span paragraph, float limit);
    std::size_t lineEnd(Span rest, float limit);
    bool fitsAt(float fontSize);
    float largestFittingSize();
    float spacingBefore(std::size_t glyph, Span line) const;
    float widthOf(Span line) const;
    Size textSize(float fontSize) const;
    void place();

    TextStyle m_style;
    Font::Metrics m_metrics;
    std::vector<Glyph> m_glyphs;
    std::vector<Span> m_paragraphs;
    std::vector<Span> m_lines;
    bool m_splitsWord = false;

    std::vector<PlacedGlyph> m_placed;
    float m_fontSize = 0;
    Size m_size;
};

}  // namespace engine
