/*
 * Shows a frame's picture stretched over the node's size. Setting a frame resets that size, so a
 * custom size must be set afterwards. Drawing goes through cornerAt, which pairs a place in the
 * node with a pixel in the texture.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/SpriteFrameCache.h"

namespace engine {

Sprite::Sprite(SpriteFrame* frame) {
    setAnchorPoint(anchor::middle);
    setFrame(frame);
}

Sprite* Sprite::fromFrame(const std::string& frameName) {
    return make<Sprite>(spriteFrames().require(frameName));
}

Sprite* Sprite::fromFile(const std::string& path) {
    return make<Sprite>(SpriteFrame::fromFile(path));
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_frame = frame;
    setSize(frame->size());
}

void Sprite::setFrame(const std::string& frameName) {
    setFrame(spriteFrames().require(frameName));
}

std::string Sprite::shownImage() const {
    return m_frame ? m_frame->name() : std::string();
}

Corner Sprite::cornerAt(Vec2 fractions) const {
    // Only the source is mirrored; the place stays, so flipping never moves the node.
    const Vec2 source{m_flippedX ? 1 - fractions.x : fractions.x, fractions.y};
    return {size().at(fractions), m_frame->pixelAt(source)};
}

/// Empty unless the frame has an opaque middle. Filtering reaches half a texel into it.
Rect Sprite::opaqueMiddle() const {
    const auto inset = m_frame->opaqueInset();
    if (!inset) return {};
    const Size picture = m_frame->size();
    const float halfTexel = picture.width / m_frame->pixels().width / 2;
    const Vec2 scale{width() / picture.width, height() / picture.height};
    // A frame 100 points and 200 pixels wide has a half texel of 0.25. Drawn 200 wide with an
    // inset of 10, its opaque part starts at 20.5 and is 159 wide.
    const Vec2 from{(inset->width + halfTexel) * scale.x, (inset->height + halfTexel) * scale.y};
    return {from.x, from.y, width() - 2 * from.x, height() - 2 * from.y};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!m_frame) return;
    // Below full opacity, what lies behind shows through, so no cover is announced.
    if (state.opacity >= 1)
        renderer.willCover(opaqueMiddle(), state.transform, &m_frame->texture());
    renderer.draw(m_frame->texture(), facetBetween(cornerAt({0, 0}), cornerAt({1, 1})),
                  state.transform, {color(), state.opacity});
}

}  // namespace engine
