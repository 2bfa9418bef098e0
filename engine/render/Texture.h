#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"

namespace engine {

class GLContext;

/// A picture on the graphics card, premultiplied. It is uploaded when it is first drawn, so
/// textures can be made without a view.
class Texture : public Object {
public:
    /// Mipmaps keep a picture smooth when it is drawn at under half its size.
    enum class Filter { Linear, Mipmaps };

    explicit Texture(Image image, Filter filter = Filter::Linear);
    ~Texture() override;

    /// In pixels.
    Size size() const { return {float(m_image.width), float(m_image.height)}; }
    /// Whether every pixel hides what is behind it.
    bool isOpaque() const { return m_opaque; }

    /// How far in from the sides of a part, and from its top and bottom, all of it is opaque.
    /// Nothing when its middle is not, or once the pixels have gone to the graphics card.
    std::optional<Size> opaqueInset(const Rect& pixels) const;
    /// How far in from the sides of a part each row is of one colour, and how far in from its top
    /// and bottom each column is. Nothing once the pixels have gone to the graphics card.
    std::optional<Size> evenInset(const Rect& pixels) const;

    /// Replaces the pixels from (x, y), measured from the top left, by a picture that fits there.
    /// Mipmaps that have been made do not follow.
    void write(int x, int y, Image patch);

private:
    friend class GLContext;

    void premultiply(Image& image);

    /// Has pixels only while no context holds them.
    Image m_image;
    Filter m_filter;
    bool m_opaque = true;
    /// Whether red, green and blue are alike in every pixel, which lets the card keep two
    /// channels in place of four.
    bool m_grey = true;
    GLContext* m_context = nullptr;
    unsigned m_handle = 0;
    /// Whether the context keeps only lightness and alpha.
    bool m_storedGrey = false;
    /// How the context samples it now.
    bool m_samplesNearest = false;
};

}  // namespace engine
