/*
 * Builds fonts from a picture of characters, laid out by a text file or as a plain grid. `parse`
 * reads the file line by line as `Record`s and fills the tables of characters and kernings, with
 * layout lengths divided by the font's size, and so in ems. `shape` turns text into glyphs
 * numbered by the character itself, and `picture` uses that number to find the part of the page to
 * draw.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The first character takes the upper half, so "AV" and "VA" have different keys.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

}  // namespace

/// One line of a font file: a tag, then `key=value` pairs.
class BitmapFont::Record {
public:
    // Only a view is kept, so the line must outlive the record.
    explicit Record(std::string_view line) : m_line(line) {}

    std::string_view tag() const { return m_line.substr(0, m_line.find(' ')); }

    // Gives 0 when the key is absent or no number follows, as a failed `from_chars` leaves `value`
    // alone.
    int integer(std::string_view key) const {
        const std::string_view text = after(key);
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    float number(std::string_view key) const { return static_cast<float>(integer(key)); }

    std::string quoted(std::string_view key) const {
        const std::string_view text = after(key);
        if (!text.starts_with('"')) return {};
        return std::string(text.substr(1, text.find('"', 1) - 1));
    }

private:
    std::string_view after(std::string_view key) const {
        // The leading space keeps "size" from being found in "fontsize=". For an absent key the
        // rest of the line is empty.
        const std::string label = " " + std::string(key) + "=";
        const std::size_t at = m_line.find(label);
        return m_line.substr(at == std::string_view::npos ? m_line.size() : at + label.size());
    }

    std::string_view m_line;
};

std::unique_ptr<BitmapFont> BitmapFont::fromFile(const std::string& file) {
    auto font = std::make_unique<BitmapFont>(file);
    const std::string page = font->parse(files::readText(file).value_or(""));
    if (page.empty()) {
        log::warning("The font %s is missing or damaged", file.c_str());
        return nullptr;
    }
    const auto pagePath = std::filesystem::path(files::fullPath(file)).replace_filename(page);
    font->m_page = textures().load(pagePath, Texture::Filter::Mipmaps);
    return font->m_page ? std::move(font) : nullptr;
}

std::unique_ptr<BitmapFont> BitmapFont::fromGrid(const std::string& image, Size glyphSize,
                                                 char32_t first) {
    auto font = std::make_unique<BitmapFont>(image);
    font->m_page = textures().load(image);
    // Has to come before the size is divided by and used as the step of the loops.
    if (!font->m_page || glyphSize.isEmpty()) return nullptr;

    const auto [width, height] = glyphSize;
    const Size page = font->m_page->size();
    const Rect area{0, 0, width / height, 1};
    font->setMetrics({.ownSize = height});
    // Characters go row by row, and a cell cut off by the edge is left out: 70 by 32 pixels with
    // glyphs of 16 by 16 give two rows of four, 'A' to 'H' if `first` is 'A'.
    for (float y = 0; y + height <= page.height; y += height) {
        for (float x = 0; x + width <= page.width; x += width) {
            font->m_characters[first++] = {{area, {x, y, width, height}}, area.width};
        }
    }
    return font;
}

std::string BitmapFont::parse(const std::string& text) {
    std::string page;
    float size = 0;
    bool hasMetrics = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const Record record(line);
        if (record.tag() == "info") size = std::abs(record.number("size"));
        if (record.tag() == "page") page = record.quoted("file");
        // The order of the lines matters: the size from "info" is needed here, and "char" lines
        // are skipped until there are metrics.
        if (record.tag() == "common" && size > 0) {
            setMetrics({size, record.number("lineHeight") / size, record.number("base") / size});
            hasMetrics = metrics().lineHeight > 0;
        }
        if (record.tag() == "char" && hasMetrics) addCharacter(record);
        if (record.tag() == "kerning") addKerning(record);
    }
    return m_characters.empty() ? "" : page;
}

void BitmapFont::addCharacter(const Record& record) {
    const float em = metrics().ownSize;
    const Rect pixels{record.number("x"), record.number("y"), record.number("width"),
                      record.number("height")};
    // `yoffset` counts down from the top of the line, `bottom` up from the baseline. With an em of
    // 32 and an ascent of 0.8125, an offset of 6 and a height of 20 give 0.8125 - 26 / 32 = 0,
    // right on the baseline.
    const float bottom = metrics().ascent - (record.number("yoffset") + pixels.height) / em;
    const Rect area{record.number("xoffset") / em, bottom, pixels.width / em, pixels.height / em};
    m_characters[record.integer("id")] = {{area, pixels}, record.number("xadvance") / em};
}

void BitmapFont::addKerning(const Record& record) {
    m_kernings[pairKey(record.integer("first"), record.integer("second"))] =
        record.number("amount") / metrics().ownSize;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = m_kernings.find(pairKey(first, second));
    return found == m_kernings.end() ? 0 : found->second;
}

bool BitmapFont::canDraw(std::u32string_view text) const {
    return std::ranges::all_of(
        text, [this](char32_t each) { return isInvisible(each) || m_characters.contains(each); });
}

void BitmapFont::shape(std::u32string_view line, std::vector<Glyph>& glyphs) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto found = m_characters.find(line[i]);
        if (found == m_characters.end()) {
            reportMissing(line[i]);
            continue;
        }
        // Kerning goes into the advance of the pair's first character: 0.5 with -0.0625 gives
        // 0.4375.
        const float kern = i + 1 < line.size() ? kerning(line[i], line[i + 1]) : 0;
        glyphs.push_back({line[i], line[i], found->second.advance + kern});
    }
}

GlyphPicture BitmapFont::picture(std::uint32_t glyph, int) {
    // Expects a glyph that `shape` gave, as this lookup adds an entry for an unknown one. A
    // character without pixels gets no texture.
    const Quad& quad = m_characters[glyph].quad;
    return {quad.pixels.size().isEmpty() ? nullptr : m_page.get(), quad};
}

}  // namespace engine
