#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture on the graphics card, premultiplied. It is uploaded when it is first drawn, so
/// textures can be made without a view.
class Texture : public Object {
public:
    /// Mipmaps keep a picture smooth when it is drawn at under half its size.
    enum class Filter { Linear, Mipmaps };

    explicit Texture(Image image, Filter filter = Filter::Linear);

    /// In pixels.
    Size size() const;
};

}  // namespace engine
