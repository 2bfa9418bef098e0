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

/// Along which axes the pixels of a picture's quad are alike as far as filtering reaches, so that
/// sampling the nearest texel along them gives just what filtering would, however the quad lies.
struct Evenness {
    bool across = false;
    bool down = false;

    bool operator==(const Evenness&) const = default;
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
    /// Of every quad.
    Evenness even;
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
    /// Takes a box that is about to be painted over out of the big quads so far. With the
    /// viewport, in pixels, only out of those whose pixels stay just as they were: plain colours
    /// and pictures sampled at the nearest texel, but not the last batch if the next quad, of
    /// `next`, may join it.
    void cutOut(const Rect& box, const Rect* viewport = nullptr, const Texture* next = nullptr);
    /// Whether every pixel of a batch's quads, which begin at `firstQuad`, lies on a texel along
    /// each axis, upright and unscaled, or meets only alike texels along it, so that sampling the
    /// nearest texel gives just what filtering would, for less work.
    bool samplesNearest(std::size_t firstQuad, const Batch& batch, const Rect& viewport) const;

private:
    std::vector<Vertex> m_spare;
};

}  // namespace engine
