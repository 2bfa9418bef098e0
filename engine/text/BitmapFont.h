#pragma once

#include <memory>
#include <unordered_map>

#include "engine/text/Font.h"

namespace engine {

/// A font whose glyphs are rectangles of one image.
class BitmapFont : public Font {
public:
    /// From BMFont's text format. Null, with a warning, for a missing or damaged file.
    static std::unique_ptr<BitmapFont> fromFile(const std::string& file);
    /// From an image of equally sized glyphs in the order of their characters.
    static std::unique_ptr<BitmapFont> fromGrid(const std::string& image, Size glyphSize,
                                                char32_t first);

    explicit BitmapFont(std::string name) : Font(std::move(name)) {}

    bool canDraw(std::u32string_view text) const;

    void shape(std::u32string_view line, std::vector<Glyph>& glyphs) override;
    GlyphPicture picture(std::uint32_t glyph, int resolution) override;

private:
    class Record;
    struct Character {
        Quad quad;
        float advance = 0;
    };

    /// Returns the page's file name; empty when the text describes no usable font.
    std::string parse(const std::string& text);
    void addCharacter(const Record& record);
    void addKerning(const Record& record);
    float kerning(char32_t first, char32_t second) const;

    Ref<Texture> m_page;
    std::unordered_map<char32_t, Character> m_characters;
    std::unordered_map<std::uint64_t, float> m_kernings;
};

}  // namespace engine
