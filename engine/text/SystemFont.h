#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

namespace engine {

/// An outline font with the fallbacks that the `.fallbacks` file beside it lists. A glyph is
/// drawn into the atlas when it is first shown at a resolution.
class SystemFont : public Font {
public:
    /// Null, with a warning, for a missing or damaged file.
    static std::unique_ptr<SystemFont> fromFile(const std::string& file);

    SystemFont(const std::string& file, std::unique_ptr<Typeface> primary);

    void shape(std::u32string_view line, std::vector<Glyph>& glyphs) override;
    int resolutionFor(float pixelsPerEm) const override;
    GlyphPicture picture(std::uint32_t glyph, int resolution) override;

private:
    void addFallbacks(const std::string& file);
    std::optional<std::uint32_t> faceFor(char32_t character) const;
    bool continuesRun(std::uint32_t face, char32_t character) const;
    void shapeRun(std::uint32_t face, std::u32string_view run, std::vector<Glyph>& glyphs);
    GlyphPicture render(std::uint32_t glyph, int resolution);

    std::vector<std::unique_ptr<Typeface>> m_faces;
    GlyphAtlas m_atlas;
    std::unordered_map<std::uint64_t, GlyphPicture> m_pictures;
};

}  // namespace engine
