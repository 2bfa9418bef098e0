#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct Vertex {
    /// In world space.
    Vec2 position;
    /// In fractions of the texture's size.
    Vec2 texel;
    /// Premultiplied, so a colour without alpha adds light.
    Pixel color;
};

/// Where drawing has an effect, and what effect.
struct Limits {
    enum class Effect { Paint, WriteMask, EraseMask };

    /// In world space.
    Rect clip;
    Effect effect = Effect::Paint;
    /// How many masks apply. The stencil buffer counts the masks that cover each pixel.
    int maskDepth = 0;
    float alphaThreshold = 0;

    bool operator==(const Limits&) const = default;
};

/// Consecutive quads that are one draw call.
struct Batch {
    /// As many as 16-bit indices reach.
    static constexpr int kMostQuads = 16384;

    /// Null for plain colour.
    Texture* texture = nullptr;
    Limits limits;
    int quads = 0;
    bool opaque = true;
};

/// One frame, as the renderer hands it to the GL context.
struct DrawList {
    /// Four for each quad, in the order of the batches.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    Size designSize;
    /// Whether the first quad hides the whole design area.
    bool coversFrame = false;
    bool usesMasks = false;

    DrawList();

    /// Keeps its memory for the next frame.
    void clear() {
        vertices.clear();
        batches.clear();
        coversFrame = usesMasks = false;
    }
    /// Takes a box that is about to be painted over out of the big quads so far.
    void cutOut(const Rect& box);

private:
    std::vector<Vertex> m_spare;
};

}  // namespace engine
