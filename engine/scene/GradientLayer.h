#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer that blends from one colour at its top to another at its bottom.
class GradientLayer : public Layer {
public:
    GradientLayer(Color top, Color bottom);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color m_top;
    Color m_bottom;
};

}  // namespace engine
