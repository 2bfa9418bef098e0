/*
 * Lays a text out, turns the layout into quads and draws them in batches. Setters that change the
 * text or its style arrange at once, so the size is right when they return. The quads wait for
 * draw, which alone knows how large the text is on the screen. A change of resolution rebuilds
 * just the quads, as the layout is in points.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Director.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Draws a text for which a bitmap font lacks a character.
constexpr const char* kFallbackFont = "fonts/AllType.ttf";

/// The screen's pixels for each point of a node's space.
float pixelsPerPoint(const Transform& toWorld) {
    const GLView* view = director().view();
    const float viewScale = view ? view->viewport().width / view->designResolution().width : 1;
    // The larger axis decides, so a node stretched to 1 by 3 gets pictures fine enough for the 3.
    return viewScale * std::max(std::hypot(toWorld.xAxis.x, toWorld.xAxis.y),
                                std::hypot(toWorld.yAxis.x, toWorld.yAxis.y));
}

}  // namespace

Label::Label() {
    Node::setAnchorPoint(anchor::middle);
}

Label* Label::withBitmapFont(const std::string& text, const std::string& file, float fontSize) {
    auto* label = make<Label>();
    // The font comes first: setText returns early for an empty text, and the label then has its
    // size from this call.
    label->setBitmapFont(file, fontSize);
    label->setText(text);
    return label;
}

Label* Label::withSystemFont(const std::string& text, const std::string& file, float fontSize) {
    auto* label = make<Label>();
    label->setSystemFont(file, fontSize);
    label->setText(text);
    return label;
}

Label* Label::withCharacterMap(const std::string& text, const std::string& image, Size glyphSize,
                               char first) {
    auto* label = make<Label>();
    // m_bitmapFont stays null, so a character that the image lacks does not bring in the fallback
    // font.
    label->setFont(fonts::characterMap(image, glyphSize, first), 0);
    label->setText(text);
    return label;
}

void Label::setBitmapFont(const std::string& file, float fontSize) {
    // Set before setFont, which arranges at once and so reads this member through fontForText.
    m_bitmapFont = fonts::bitmap(file);
    setFont(m_bitmapFont, fontSize);
}

void Label::setSystemFont(const std::string& file, float fontSize) {
    m_bitmapFont = nullptr;
    setFont(fonts::system(file), fontSize);
}

void Label::setFont(Font* font, float fontSize) {
    m_font = font;
    setFontSize(fontSize);
}

void Label::setFontSize(float size) {
    m_style.fontSize = size <= 0 && m_font ? m_font->metrics().ownSize : size;
    arrange();
}

void Label::setText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    decodeUtf8(m_text, m_characters);
    arrange();
}

void Label::setBox(Size box) {
    m_style.box = box;
    arrange();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    m_style.horizontal = horizontal;
    m_style.vertical = vertical;
    arrange();
}

void Label::setShrinksToFit(bool shrinks) {
    m_style.shrinksToFit = shrinks;
    arrange();
}

void Label::setExtraKerning(float points) {
    m_style.extraKerning = points;
    arrange();
}

Font* Label::fontForText() const {
    // One missing character moves the whole text to the fallback font, at the same font size.
    if (!m_bitmapFont || m_bitmapFont->canDraw(m_characters)) return m_font;
    Font* fallback = fonts::system(kFallbackFont);
    return fallback ? fallback : m_font;
}

void Label::arrange() {
    m_shownFont = fontForText();
    m_layout.arrange(m_shownFont, m_characters, m_style);
    // Must precede the early return: another text can have the same size and still needs new
    // quads.
    m_resolution.reset();
    // A callback may call a setter itself; that recursion ends once a layout leaves the size as it
    // was.
    if (m_layout.size() == size()) return;
    // Label's own setSize would change the box and come back here.
    Node::setSize(m_layout.size());
    if (m_onResize) m_onResize();
}

void Label::buildQuads(int resolution) {
    const float em = m_layout.fontSize();
    m_resolution = resolution;
    m_quads.clear();
    m_batches.clear();
    for (const auto& [id, pen] : m_layout.glyphs()) {
        const auto [texture, quad] = m_shownFont->picture(id, resolution);
        if (!texture) continue;
        // Takes ems to points: with 20 points to the em and the pen at x 30, an edge at 0.1 lands
        // on 32.
        const Transform place{{em, 0}, {0, em}, pen};
        m_quads.push_back({place.bounds(quad.area), quad.pixels});
        // Only neighbours are joined, which keeps the drawing order: textures A, A, B, A give
        // batches of 2, 1 and 1.
        if (m_batches.empty() || m_batches.back().texture != texture) {
            m_batches.push_back({texture});
        }
        ++m_batches.back().count;
    }
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    // Also covers a null m_shownFont, for which the layout holds no glyphs.
    if (m_layout.glyphs().empty()) return;
    const float pixelsPerEm = m_layout.fontSize() * pixelsPerPoint(state.transform);
    const int resolution = m_shownFont->resolutionFor(pixelsPerEm);
    // An empty m_resolution differs from every number, so a fresh layout is always built.
    if (m_resolution != resolution) buildQuads(resolution);

    std::span<const Quad> rest = m_quads;
    for (const auto [texture, count] : m_batches) {
        renderer.draw(*texture, rest.first(count), state.transform, {color(), state.opacity});
        rest = rest.subspan(count);
    }
}

}  // namespace engine
