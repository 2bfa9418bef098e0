/*
 * Keeps one sprite outside the node tree and hands it the view's size and colour at each draw, so
 * changes to either need no new sprite. A new picture or new insets do replace it.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NineSliceSprite.h"

namespace engine {

SpriteFrame* loadPicture(const std::string& name, TextureKind kind) {
    return kind == TextureKind::Frame ? spriteFrames().require(name) : SpriteFrame::fromFile(name);
}

ImageView::ImageView(const std::string& name, TextureKind kind) {
    loadTexture(name, kind);
}

void ImageView::loadTexture(const std::string& name, TextureKind kind) {
    setPicture(loadPicture(name, kind));
}

void ImageView::setPicture(SpriteFrame* frame) {
    makeSprite(frame);
    // Goes past the view's own `setSize`, which would clear `m_adaptsSize` and keep later pictures
    // from setting the size.
    if (m_adaptsSize) Widget::setSize(textureSize());
}

Size ImageView::textureSize() const {
    return m_picture ? m_picture->frame()->size() : Size{};
}

// Whether a sprite is nine-slice is settled when it is made, so a present one is rebuilt from its
// frame. Without a picture the insets wait for the next one.
void ImageView::setCapInsets(Rect insets) {
    m_capInsets = insets;
    if (m_picture) makeSprite(m_picture->frame());
}

void ImageView::setSize(Size size) {
    m_adaptsSize = false;
    Widget::setSize(size);
}

std::string ImageView::shownImage() const {
    return m_picture ? m_picture->shownImage() : "";
}

void ImageView::makeSprite(SpriteFrame* frame) {
    if (!frame) {
        m_picture = nullptr;
        return;
    }
    m_picture = m_capInsets ? make<NineSliceSprite>(frame, *m_capInsets) : make<Sprite>(frame);
    m_picture->setAnchorPoint(anchor::bottomLeft);
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
    if (!m_picture) return;
    m_picture->setSize(size());
    m_picture->setColor(color());
    m_picture->visit(renderer, state);
}

}  // namespace engine
