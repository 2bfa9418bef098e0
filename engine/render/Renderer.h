#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

class GLView;

enum class Blend { Normal, Additive };

/// A rectangle in a node's space, and the pixels of a texture, from its top left, that fill it.
struct Quad {
    Rect area;
    Rect pixels;
};

/// How a picture is put on the screen.
struct Paint {
    Color color;
    float opacity = 1;
    Blend blend = Blend::Normal;
};

/// Draws with OpenGL ES 2. Consecutive pictures of one texture and blend mode are one draw call.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int vertices = 0;
    };

    void beginFrame(const GLView& view);
    void endFrame();
    /// Of the last finished frame.
    Statistics statistics() const;

    void draw(Texture& texture, std::span<const Quad> quads, const Transform& transform,
              const Paint& paint);

    /// Limits drawing to a box in world space, within the limits pushed before.
    void pushClip(const Rect& worldBox);
    void popClip();
};

Renderer& renderer();

}  // namespace engine
