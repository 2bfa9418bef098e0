#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A touchable picture that shrinks, with its children, while it is pressed.
class Button : public ImageView {
public:
    Button(SpriteFrame* picture, ClickCallback onClick);

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
