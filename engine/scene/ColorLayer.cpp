/*
 * Fills the layer's whole rectangle, using the renderer's vertical blend with the same paint at
 * both ends.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color, std::uint8_t opacity) {
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    const Paint paint{color(), state.opacity};
    renderer.fill(Rect::of(size()), state.transform, paint, paint);
}

}  // namespace engine
