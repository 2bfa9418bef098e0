#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// One of the renderer's shaders. It belongs to the GL context that is current when it is built,
/// and ends with it.
class ShaderProgram {
public:
    enum Attribute : unsigned { kPosition, kTexel, kColor };

    struct Features {
        bool textured = false;
        bool testsAlpha = false;
    };

    /// False when the driver refuses it.
    bool build(Features features);
    /// `scale` takes world space to a square two units wide.
    void use(Vec2 scale, float alphaThreshold);

private:
    unsigned m_handle = 0;
    int m_scaleLocation = -1;
    int m_thresholdLocation = -1;
};

}  // namespace engine
