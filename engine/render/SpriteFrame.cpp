/*
 * Describes a part of a texture in points. The insets are measured once, at construction, since a
 * texture may no longer give them after its pixels have gone to the graphics card.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame::SpriteFrame(std::string name, Texture* texture, Rect pixels, float density)
    : m_name(std::move(name)), m_texture(texture), m_pixels(pixels), m_density(density) {
    // From pixels to points: at density 2, an inset of 6 pixels becomes 3.
    if (const auto inset = texture->opaqueInset(pixels)) m_opaqueInset = *inset * (1 / density);
    if (const auto inset = texture->evenInset(pixels)) m_evenInset = *inset * (1 / density);
}

SpriteFrame* SpriteFrame::fromFile(const std::string& path) {
    Texture* texture = textures().load(path);
    return texture ? make<SpriteFrame>(path, texture, Rect::of(texture->size())) : nullptr;
}

Vec2 SpriteFrame::pixelAt(Vec2 fractions) const {
    // Fractions rise from the bottom but texture rows count from the top, so 0.25 up is 0.75 down.
    return m_pixels.origin() + m_pixels.size().at({fractions.x, 1 - fractions.y});
}

}  // namespace engine
