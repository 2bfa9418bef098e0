#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer that blends from one colour at its top to another at its bottom.
class GradientLayer : public Layer {
public:
    GradientLayer(Color top, Color bottom);
};

}  // namespace engine
