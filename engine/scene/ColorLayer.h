#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    ColorLayer(Color color, std::uint8_t opacity);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
