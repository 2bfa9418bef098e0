/*
 * Fills the layer's whole box with two paints that share the drawn opacity, so a fade affects both
 * colours alike.
 */
#include "engine/scene/GradientLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

GradientLayer::GradientLayer(Color top, Color bottom) : m_top(top), m_bottom(bottom) {}

void GradientLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fill(Rect::of(size()), state.transform, {m_top, state.opacity},
                  {m_bottom, state.opacity});
}

}  // namespace engine
