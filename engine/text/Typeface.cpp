/*
 * Reads a font file through two libraries: HarfBuzz finds and places glyphs, FreeType gives the
 * line metrics and draws the pictures. Both use the file's own glyph indices, so an id from shape
 * can go straight to render. Metrics and advances are turned from font units into ems, while
 * pictures are measured in pixels. The HarfBuzz buffer and FreeType's glyph slot are reused from
 * call to call, so calls on one typeface must not overlap.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

hb_font_t* openForShaping(const std::string& path) {
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    // Index 0, as in Typeface::open: in a collection both libraries must read the same face, or
    // the glyph ids would not match.
    hb_face_t* face = hb_face_create(blob, 0);
    // A new font is scaled to the face's units per em, which is why toEms suits its advances and
    // offsets as well.
    hb_font_t* font = hb_font_create(face);
    // Drops only this function's references; the font keeps the face alive, and the face the blob.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

hb_script_t scriptOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    // A combining mark has no script of its own, so it must not begin a new run.
    return script == HB_SCRIPT_INHERITED ? HB_SCRIPT_COMMON : script;
}

struct ScriptRun {
    hb_script_t script = HB_SCRIPT_COMMON;
    std::size_t length = 0;
};

/// Spaces, digits and punctuation join whichever script is around them.
ScriptRun leadingRun(std::u32string_view text) {
    ScriptRun run;
    for (; run.length < text.size(); ++run.length) {
        const hb_script_t script = scriptOf(text[run.length]);
        // Has to precede the test below, so that the first real script is taken and not seen as a
        // change. The first character therefore never ends the run, and a text that is not empty
        // gives a length of at least 1. "12 ab" is one Latin run.
        if (run.script == HB_SCRIPT_COMMON) run.script = script;
        if (script != HB_SCRIPT_COMMON && script != run.script) break;
    }
    return run;
}

Image whiteImage(const FT_Bitmap& coverage) {
    Image image{static_cast<int>(coverage.width), static_cast<int>(coverage.rows)};
    image.pixels.reserve(std::size_t{coverage.width} * coverage.rows);
    for (int y = 0; y < image.height; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width.
        const unsigned char* row = coverage.buffer + y * coverage.pitch;
        // Coverage becomes the alpha of a white pixel, which leaves the colour to the tint at
        // drawing.
        for (int x = 0; x < image.width; ++x) image.pixels.push_back({255, 255, 255, row[x]});
    }
    return image;
}

}  // namespace

std::unique_ptr<Typeface> Typeface::open(const std::string& file) {
    const std::string path = files::fullPath(file);
    FT_Face face = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &face) == 0) {
        // The typeface owns the face from here on, so a face refused by the next test is released
        // with it.
        auto typeface = std::make_unique<Typeface>(face, path);
        // toEms divides by units_per_EM, and render needs outlines.
        if (FT_IS_SCALABLE(face) && face->units_per_EM > 0) return typeface;
    }
    log::warning("The font %s is missing or damaged", file.c_str());
    return nullptr;
}

Typeface::Typeface(FT_FaceRec_* face, const std::string& path)
    : m_face(face), m_font(openForShaping(path)), m_buffer(hb_buffer_create()) {}

Typeface::~Typeface() {
    hb_buffer_destroy(m_buffer);
    hb_font_destroy(m_font);
    FT_Done_Face(m_face);
}

float Typeface::toEms(int units) const {
    return static_cast<float>(units) / m_face->units_per_EM;
}

float Typeface::lineHeight() const {
    return toEms(m_face->height);
}

float Typeface::ascent() const {
    return toEms(m_face->ascender);
}

bool Typeface::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    // Looks in the character map that shaping uses too, so the two agree on what the font has.
    return hb_font_get_nominal_glyph(m_font, character, &glyph);
}

bool Typeface::isCombining(char32_t character) {
    // Inherited is the script of marks such as U+0301, and also of the zero width joiner.
    return hb_unicode_script(hb_unicode_funcs_get_default(), character) == HB_SCRIPT_INHERITED;
}

void Typeface::shape(std::u32string_view text, std::vector<Glyph>& glyphs) {
    while (!text.empty()) {
        const auto [script, length] = leadingRun(text);
        // A run of digits or punctuation alone is Common, which counts as left to right and is
        // shaped.
        if (hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL) {
            placeUnchanged(text.substr(0, length), glyphs);
        } else {
            shapeRun(text.substr(0, length), script, glyphs);
        }
        text.remove_prefix(length);
    }
}

void Typeface::shapeRun(std::u32string_view run, std::uint32_t script, std::vector<Glyph>& glyphs) {
    // Clearing also forgets the content type, direction and script, so they are set again for each
    // run.
    hb_buffer_clear_contents(m_buffer);
    hb_buffer_set_content_type(m_buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_direction(m_buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(m_buffer, static_cast<hb_script_t>(script));
    // The index serves as the cluster number, by which the loop below finds a glyph's character
    // again.
    for (unsigned i = 0; i < run.size(); ++i) hb_buffer_add(m_buffer, run[i], i);
    hb_shape(m_font, m_buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(m_buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(m_buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        // An "fi" ligature is one glyph that carries the f. If a letter and its accent remain two
        // glyphs, they share a cluster and the second gets 0, so the layout neither breaks the
        // line nor adds kerning between them.
        const bool startsCluster = i == 0 || infos[i].cluster != infos[i - 1].cluster;
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = startsCluster ? run[infos[i].cluster] : U'\0',
                          .advance = toEms(places[i].x_advance),
                          .offset = {toEms(places[i].x_offset), toEms(places[i].y_offset)}});
    }
}

// Right-to-left text arrives joined and in the order in which it is seen; shaping would turn it
// round and join it a second time.
void Typeface::placeUnchanged(std::u32string_view run, std::vector<Glyph>& glyphs) const {
    for (const char32_t character : run) {
        // A font may have a visible glyph for such a character, and without shaping nothing would
        // hide it.
        const bool isFormatting =
            hb_unicode_general_category(hb_unicode_funcs_get_default(), character) ==
            HB_UNICODE_GENERAL_CATEGORY_FORMAT;
        hb_codepoint_t id = 0;
        if (isFormatting || !hb_font_get_nominal_glyph(m_font, character, &id)) continue;
        glyphs.push_back({id, character, toEms(hb_font_get_glyph_h_advance(m_font, id))});
    }
}

Typeface::Bitmap Typeface::render(std::uint32_t glyph, int pixelsPerEm) {
    // Unhinted outlines are not fitted to the pixel grid, so they keep their proportions at each
    // resolution and match the unscaled advances.
    constexpr FT_Int32 kUnhintedOutline = FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    if (FT_Set_Pixel_Sizes(m_face, 0, pixelsPerEm) != 0) return {};
    if (FT_Load_Glyph(m_face, glyph, kUnhintedOutline) != 0) return {};

    const FT_GlyphSlot slot = m_face->glyph;
    // The slot gives the top edge above the baseline: 30 with 40 rows puts the bottom at -10. The
    // rows are unsigned, so without the cast the difference would wrap round.
    const int bottom = slot->bitmap_top - static_cast<int>(slot->bitmap.rows);
    // The pixels are copied, as the next glyph loaded reuses the slot.
    return {whiteImage(slot->bitmap),
            {static_cast<float>(slot->bitmap_left), static_cast<float>(bottom)}};
}

}  // namespace engine
