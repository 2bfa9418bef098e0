/*
 * Draws part of a sprite's picture with the timer's own transform and size. The sprite is not in
 * the tree: it only supplies the texture, pixel corners, colour and opacity, which are combined
 * with the timer's. A bar is one facet, a radial sweep a fan of wedges.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// Where a hand that has turned clockwise from twelve leaves the unit square.
Vec2 edgePoint(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    // An eighth of a turn points equally right and up, and scaling its longer side to 0.5 lands on
    // the corner (1, 1).
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    const float longest = std::max(std::abs(direction.x), std::abs(direction.y));
    return anchor::middle + direction * (0.5f / longest);
}

Color tinted(Color color, Color tint) {
    return {std::uint8_t(color.r * tint.r / 255), std::uint8_t(color.g * tint.g / 255),
            std::uint8_t(color.b * tint.b / 255)};
}

}  // namespace

ProgressTimer::ProgressTimer(Sprite* sprite) : m_sprite(sprite ? sprite : make<Sprite>()) {
    setAnchorPoint(anchor::middle);
    setSize(m_sprite->size());
}

void ProgressTimer::setPercentage(float percent) {
    // The comparison also turns a NaN into 0.
    m_percentage = percent > 0 ? std::min(percent, 100.0f) : 0;
}

std::string ProgressTimer::shownImage() const {
    return m_sprite->shownImage();
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    if (!m_sprite->frame() || m_percentage == 0) return;
    const Paint paint{tinted(m_sprite->color(), color()),
                      state.opacity * m_sprite->opacity() / 255};
    const auto show = [&](const Facet& facet) {
        renderer.draw(m_sprite->frame()->texture(), facet, state.transform, paint);
    };
    if (m_type == Type::Bar) return show(bar());
    // One wedge for each stretch of the edge between two corners of the picture.
    const float end = m_percentage / 100;
    // The corners lie at turns 0.125, 0.375, 0.625 and 0.875. At 50 percent the wedges end at
    // 0.125, 0.375 and 0.5.
    for (float from = 0, corner = 0.125f; from < end; from = corner, corner += 0.25f) {
        show(wedge(from, std::min(corner, end)));
    }
}

Corner ProgressTimer::cornerAt(Vec2 fractions) const {
    return {size().at(fractions), m_sprite->cornerAt(fractions).pixel};
}

Facet ProgressTimer::bar() const {
    // At 25 percent with rate (1, 0), missing is (0.75, 0). A midpoint x of 0 shows 0 to 0.25 of
    // the width, and 1 shows 0.75 to 1.
    const Vec2 missing = m_barChangeRate * (1 - m_percentage / 100);
    const Vec2 from{missing.x * m_midpoint.x, missing.y * m_midpoint.y};
    return facetBetween(cornerAt(from), cornerAt(from + Vec2{1, 1} - missing));
}

Facet ProgressTimer::wedge(float fromTurn, float toTurn) const {
    const float direction = m_reversed ? -1 : 1;
    const Corner middle = cornerAt(anchor::middle);
    // A facet has four corners, so the middle is given twice to make a triangle.
    return {middle, cornerAt(edgePoint(fromTurn * direction)),
            cornerAt(edgePoint(toTurn * direction)), middle};
}

}  // namespace engine
