#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// A text, anchored at its middle and tinted by the node's colour. Its size is always that of
/// its box or, without one, of its text. Text runs left to right.
class Label : public Node {
public:
    Label();

    /// `fontSize` 0 is the font's own size.
    static Label* withBitmapFont(const std::string& text, const std::string& file, float fontSize);
    static Label* withSystemFont(const std::string& text, const std::string& file, float fontSize);
    /// From a strip of equally sized glyphs that starts at the character `first`.
    static Label* withCharacterMap(const std::string& text, const std::string& image,
                                   Size glyphSize, char first);

    /// The system font that draws a text for which a bitmap font lacks a character;
    /// "fonts/AllType.ttf" at first.
    static void setFallbackFont(const std::string& file);

    void setBitmapFont(const std::string& file, float fontSize);
    void setSystemFont(const std::string& file, float fontSize);
    float fontSize() const;
    void setFontSize(float size);

    const std::string& text() const;
    void setText(const std::string& text);

    /// Wraps the text inside a box.
    void setBox(Size box);
    /// Left and top at first.
    void setAlignment(HAlign horizontal, VAlign vertical);
    /// Whether a text that is too big for its box is drawn smaller.
    void setShrinksToFit(bool shrinks);
    void setExtraKerning(float points);

    std::string shownText() const override { return text(); }
};

}  // namespace engine
