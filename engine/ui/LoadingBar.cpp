/*
 * Draws one quad whose area and source pixels are cut to the same share of their widths, so the
 * picture is uncovered from the left and not squeezed.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

LoadingBar::LoadingBar(SpriteFrame* frame) : m_frame(frame) {
    if (frame) Widget::setSize(frame->size());
}

void LoadingBar::setPercent(float percent) {
    // A NaN fails the comparison and becomes 0.
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    if (!m_frame || m_percent == 0) return;
    Quad quad{Rect::of(size()), m_frame->pixels()};
    quad.area.width *= m_percent / 100;
    quad.pixels.width *= m_percent / 100;
    renderer.draw(m_frame->texture(), {&quad, 1}, state.transform, {color(), state.opacity});
}

}  // namespace engine
