#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// A named rectangle of a texture.
class SpriteFrame : public Object {
public:
    /// `pixels` is measured from the texture's top left; `density` is pixels for each point.
    SpriteFrame(std::string name, Texture* texture, Rect pixels, float density = 1);

    /// A whole image file; null, with a warning, when it cannot be loaded.
    static SpriteFrame* fromFile(const std::string& path);

    const std::string& name() const { return m_name; }
    Texture& texture() const { return *m_texture; }
    Rect pixels() const { return m_pixels; }
    /// In points.
    Size size() const { return m_pixels.size() * (1 / m_density); }
    /// How far in from its sides, and from its top and bottom, it hides what is behind; in points.
    std::optional<Size> opaqueInset() const { return m_opaqueInset; }
    /// How far in from its sides each row is of one colour, and how far in from its top and
    /// bottom each column is; in points.
    std::optional<Size> evenInset() const { return m_evenInset; }
    /// The place in the texture at fractions of the frame's size, from its bottom left.
    Vec2 pixelAt(Vec2 fractions) const;

private:
    std::string m_name;
    Ref<Texture> m_texture;
    Rect m_pixels;
    float m_density;
    std::optional<Size> m_opaqueInset;
    std::optional<Size> m_evenInset;
};

}  // namespace engine
