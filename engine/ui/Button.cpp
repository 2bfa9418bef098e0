#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.95f;

}  // namespace

Button::Button(SpriteFrame* picture, ClickCallback onClick) {
    setPicture(picture);
    setTouchEnabled(true);
    setClickCallback(std::move(onClick));
}

// Only the picture shrinks, so that the edge does not slip from under the finger and the node's
// scale stays free for actions.
void Button::drawTree(Renderer& renderer, const DrawState& state) {
    const float scale = isPressed() ? kPressedScale : 1;
    const Transform aroundCenter{{scale, 0}, {0, scale}, center() * (1 - scale)};
    DrawState pressed = state;
    pressed.transform = state.transform * aroundCenter;
    ImageView::drawTree(renderer, pressed);
}

}  // namespace engine
