#pragma once

#include <memory>

#include "engine/text/Font.h"

struct FT_FaceRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace engine {

/// One outline font file, shaped by HarfBuzz and drawn by FreeType.
class Typeface {
public:
    /// A glyph drawn in white; `bottomLeft` is in pixels from the pen on the baseline.
    struct Bitmap {
        Image image;
        Vec2 bottomLeft;
    };

    /// Null, with a warning, for a missing or damaged file.
    static std::unique_ptr<Typeface> open(const std::string& file);

    Typeface(FT_FaceRec_* face, const std::string& path);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    float lineHeight() const;
    float ascent() const;
    bool has(char32_t character) const;
    /// Whether a character is a mark or a joiner, which belongs to the character before it.
    static bool isCombining(char32_t character);

    /// Appends the glyphs of a text, each script in it by its own rules.
    void shape(std::u32string_view text, std::vector<Glyph>& glyphs);
    Bitmap render(std::uint32_t glyph, int pixelsPerEm);

private:
    void shapeRun(std::u32string_view run, std::uint32_t script, std::vector<Glyph>& glyphs);
    void placeUnchanged(std::u32string_view run, std::vector<Glyph>& glyphs) const;
    float toEms(int units) const;

    FT_FaceRec_* m_face;
    hb_font_t* m_font;
    hb_buffer_t* m_buffer;
};

}  // namespace engine
