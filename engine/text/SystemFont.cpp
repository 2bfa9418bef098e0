/*
 * Draws text with a primary typeface and its fallbacks. Shaping cuts a line into runs that one
 * typeface can draw and writes that typeface's index into the glyph ids. Asking for a picture
 * takes the id apart again, and renders into the atlas once for each glyph and resolution. Ids
 * hold positions in m_faces, so its order must not change after construction.
 */
#include "engine/text/SystemFont.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>

#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr float kOwnSize = 24;

/// A glyph's id is its typeface's index times this, plus its index in that typeface.
constexpr std::uint32_t kGlyphsPerFace = 1 << 16;

/// Pixels to the em. Few, so that a growing label does not fill the atlas, yet close enough for a
/// picture never to be shown at under two thirds of its size.
constexpr std::array kResolutions{12, 16, 22, 28, 36, 48, 64, 96, 128, 192};

}  // namespace

std::unique_ptr<SystemFont> SystemFont::fromFile(const std::string& file) {
    auto primary = Typeface::open(file);
    return primary ? std::make_unique<SystemFont>(file, std::move(primary)) : nullptr;
}

SystemFont::SystemFont(const std::string& file, std::unique_ptr<Typeface> primary) : Font(file) {
    // Only the primary typeface sets the metrics, so a fallback's glyphs do not change the line
    // height. They are read before the pointer is moved away.
    setMetrics({kOwnSize, primary->lineHeight(), primary->ascent()});
    m_faces.push_back(std::move(primary));
    addFallbacks(file);
}

void SystemFont::addFallbacks(const std::string& file) {
    // For fonts/AllType.ttf this is fonts/AllType.fallbacks. It has one name to a line, relative
    // to its own folder, in order of preference; blank lines are skipped.
    const auto list = std::filesystem::path(files::fullPath(file)).replace_extension("fallbacks");
    std::istringstream names(files::readText(list).value_or(""));
    for (std::string name; std::getline(names >> std::ws, name);) {
        if (auto face = Typeface::open(list.parent_path() / name)) {
            m_faces.push_back(std::move(face));
        }
    }
}

std::optional<std::uint32_t> SystemFont::faceFor(char32_t character) const {
    if (isInvisible(character)) return std::nullopt;
    for (std::uint32_t face = 0; face < m_faces.size(); ++face) {
        if (m_faces[face]->has(character)) return face;
    }
    return std::nullopt;
}

bool SystemFont::continuesRun(std::uint32_t face, char32_t character) const {
    // A mark stays with its letter even if an earlier typeface has it too, since shaping can only
    // combine them within one run. This also keeps a zero width joiner, which faceFor refuses.
    if (Typeface::isCombining(character) && m_faces[face]->has(character)) return true;
    return faceFor(character) == face;
}

void SystemFont::shape(std::u32string_view line, std::vector<Glyph>& glyphs) {
    while (!line.empty()) {
        // Stays 1 for a character that no typeface draws, so each turn removes at least one and
        // the loop ends.
        std::size_t length = 1;
        if (const auto face = faceFor(line.front())) {
            while (length < line.size() && continuesRun(*face, line[length])) ++length;
            shapeRun(*face, line.substr(0, length), glyphs);
        } else {
            reportMissing(line.front());
        }
        line.remove_prefix(length);
    }
}

void SystemFont::shapeRun(std::uint32_t face, std::u32string_view run, std::vector<Glyph>& glyphs) {
    const std::size_t first = glyphs.size();
    m_faces[face]->shape(run, glyphs);
    // Earlier runs in the vector already carry their typeface.
    for (Glyph& glyph : std::span(glyphs).subspan(first)) {
        // Glyph 37 of typeface 2 becomes 2 * 65536 + 37 = 131109.
        glyph.id = face * kGlyphsPerFace + glyph.id % kGlyphsPerFace;
    }
}

int SystemFont::resolutionFor(float pixelsPerEm) const {
    // Rounds up to the next step: 30 gives 36. The search leaves out the last entry, so anything
    // above 128, even 500, ends on 192 and never past the array.
    return *std::lower_bound(kResolutions.begin(), kResolutions.end() - 1, pixelsPerEm);
}

GlyphPicture SystemFont::picture(std::uint32_t glyph, int resolution) {
    // The resolution must not be negative, or its sign bits would overwrite the glyph's half of
    // the key. Glyphs without ink are remembered too.
    const auto [entry, isNew] = m_pictures.try_emplace(std::uint64_t{glyph} << 32 | resolution);
    if (isNew) entry->second = render(glyph, resolution);
    return entry->second;
}

GlyphPicture SystemFont::render(std::uint32_t glyph, int resolution) {
    const auto bitmap = m_faces[glyph / kGlyphsPerFace]->render(glyph % kGlyphsPerFace, resolution);
    const auto [page, pixels] = m_atlas.add(bitmap.image);
    const float ems = 1.0f / resolution;
    // The atlas place includes the margin, so the quad grows by it as well. At resolution 48 a
    // bitmap starting at x 3 gets its left edge at 2 / 48 em.
    const Vec2 corner = (bitmap.bottomLeft - Vec2{GlyphAtlas::kMargin, GlyphAtlas::kMargin}) * ems;
    return {page, {{corner.x, corner.y, pixels.width * ems, pixels.height * ems}, pixels}};
}

}  // namespace engine
