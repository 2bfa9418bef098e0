#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/GLView.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Blend { Normal, Additive };

/// A rectangle in a node's space, and the pixels of a texture, from its top left, that fill it.
struct Quad {
    Rect area;
    Rect pixels;
};

/// A point in a node's space, and the place in a texture, in pixels, that is shown there.
struct Corner {
    Vec2 point;
    Vec2 pixel;
};

/// A convex piece of a picture, by its corners in order; a triangle repeats one. Facets with
/// the same corners meet without a seam.
using Facet = std::array<Corner, 4>;

/// The upright facet between two opposite corners.
Facet facetBetween(const Corner& from, const Corner& to);

/// How a picture is put on the screen.
struct Paint {
    Color color;
    float opacity = 1;
    Blend blend = Blend::Normal;
};

/// Collects a frame and hands it to the view when it ends. Consecutive pictures of one texture
/// are one draw call, whatever their blend modes; what cannot be seen is left out.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int vertices = 0;
    };

    void beginFrame(const GLView& view);
    void endFrame();
    /// Of the last finished frame.
    Statistics statistics() const { return m_statistics; }
    /// Of the frame that is being collected.
    Statistics statisticsSoFar() const;
    /// The frame that is being collected.
    const DrawList& listSoFar() const { return m_list; }

    void draw(Texture& texture, std::span<const Quad> quads, const Transform& transform,
              const Paint& paint);
    void draw(Texture& texture, const Facet& facet, const Transform& transform, const Paint& paint,
              Evenness even = {});
    /// Fills a rectangle with colours that blend from its top to its bottom.
    void fill(const Rect& area, const Transform& transform, const Paint& top, const Paint& bottom);

    /// Tells that an area is about to be painted over, so that what lies behind is not drawn. A
    /// cut could move the pixels of a filtered picture by a step of rounding: given the texture
    /// of the cover, which is drawn next, it cuts only what keeps its pixels.
    void willCover(const Rect& area, const Transform& transform, const Texture* cover = nullptr);

    /// Limits drawing to a box in world space, within the limits pushed before.
    void pushClip(const Rect& worldBox);
    void popClip();

    /// What is drawn from here on is not shown, but makes a mask where its alpha reaches the
    /// threshold.
    void beginMask(float alphaThreshold);
    /// What is drawn from here on is shown only inside that mask and those around it.
    void applyMask();
    void endMask();

private:
    using WorldQuad = std::array<Vertex, 4>;

    void add(Texture* texture, const WorldQuad& quad, bool opaque, Evenness even = {});
    void append(Texture* texture, const WorldQuad& quad, bool opaque, Evenness even = {});
    bool coversFrame(const WorldQuad& quad) const;

    Ref<const GLView> m_view;
    DrawList m_list;
    /// Keeps the list's textures until the view has it. One that goes later waits for the view.
    std::vector<Ref<Texture>> m_textures;
    Limits m_limits;
    std::vector<Limits> m_outerLimits;
    /// The box around what has been drawn into the mask that is being made.
    Rect m_maskBox;
    Statistics m_statistics;
};

Renderer& renderer();

}  // namespace engine
