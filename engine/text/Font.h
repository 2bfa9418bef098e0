#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// One picture in a row of text. Lengths are in ems.
struct Glyph {
    std::uint32_t id = 0;
    /// The character that it starts; 0 when it only continues the cluster before it.
    char32_t character = 0;
    float advance = 0;
    Vec2 offset;
};

/// What is drawn for a glyph. The quad's area is in ems from the pen on the baseline.
struct GlyphPicture {
    /// Null for a glyph without ink.
    Texture* texture = nullptr;
    Quad quad;
};

/// Turns characters into glyphs and glyphs into pictures, at any size.
class Font {
public:
    struct Metrics {
        /// In points.
        float ownSize = 1;
        /// In ems; the ascent runs from a line's top to its baseline.
        float lineHeight = 1;
        float ascent = 1;
    };

    virtual ~Font() = default;

    const Metrics& metrics() const { return m_metrics; }

    /// Appends the glyphs of one line, from left to right. A character that the font lacks is
    /// left out with a warning.
    virtual void shape(std::u32string_view line, std::vector<Glyph>& glyphs) = 0;
    /// Which pictures suit text of so many pixels to the em on the screen.
    virtual int resolutionFor(float) const { return 0; }
    virtual GlyphPicture picture(std::uint32_t glyph, int resolution) = 0;

protected:
    explicit Font(std::string name) : m_name(std::move(name)) {}

    void setMetrics(Metrics metrics) { m_metrics = metrics; }
    void reportMissing(char32_t character) const;
    /// Whether a character only steers layout, so that no font needs a picture for it.
    static bool isInvisible(char32_t character);

private:
    std::string m_name;
    Metrics m_metrics;
};

}  // namespace engine
