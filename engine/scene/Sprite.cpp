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
    const Vec2 source{m_flippedX ? 1 - fractions.x : fractions.x, fractions.y};
    return {size().at(fractions), m_frame->pixelAt(source)};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!m_frame) return;
    renderer.draw(m_frame->texture(), facetBetween(cornerAt({0, 0}), cornerAt({1, 1})),
                  state.transform, {color(), state.opacity});
}

}  // namespace engine
