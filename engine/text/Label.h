#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

class BitmapFont;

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

    void setBitmapFont(const std::string& file, float fontSize);
    void setSystemFont(const std::string& file, float fontSize);
    float fontSize() const { return m_style.fontSize; }
    void setFontSize(float size);

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);

    /// Wraps the text inside a box. A side of 0 follows the text.
    void setBox(Size box);
    void setSize(Size size) override { setBox(size); }
    /// Left and top at first.
    void setAlignment(HAlign horizontal, VAlign vertical);
    /// Whether a text that is too big for its box is drawn smaller.
    void setShrinksToFit(bool shrinks);
    void setExtraKerning(float points);

    /// Called whenever a setter has changed the size.
    void setResizeCallback(std::function<void()> callback) { m_onResize = std::move(callback); }

    std::string shownText() const override { return text(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// Consecutive quads of one texture.
    struct Batch {
        Texture* texture = nullptr;
        std::size_t count = 0;
    };

    void setFont(Font* font, float fontSize);
    Font* fontForText() const;
    void arrange();
    void buildQuads(int resolution);

    std::string m_text;
    std::u32string m_characters;
    TextStyle m_style;
    Font* m_font = nullptr;
    /// The same font, if it is one that gives way to the fallback font.
    BitmapFont* m_bitmapFont = nullptr;
    std::function<void()> m_onResize;

    Font* m_shownFont = nullptr;
    TextLayout m_layout;
    /// What the quads were built for; nothing while they are out of date.
    std::optional<int> m_resolution;
    std::vector<Quad> m_quads;
    std::vector<Batch> m_batches;
};

}  // namespace engine
