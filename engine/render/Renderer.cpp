/*
 * Gathers a frame's pictures and fills as premultiplied vertices, grouped into batches in painting
 * order. Between `beginFrame` and `endFrame` everything goes into one draw list, which `endFrame`
 * hands to the view's GLContext; GL itself is not called here. The current limits (clip, mask
 * depth and effect) decide whether a quad is kept and which batch it joins. Clips and masks save
 * those limits on one shared stack, so they must be closed in the reverse order of opening.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/GLContext.h"

namespace engine {
namespace {

// Room for far more than any screen shows, so that a busier frame does not allocate.
constexpr std::size_t kReservedTextures = 512;
constexpr std::size_t kReservedLimits = 16;

Rect between(float left, float bottom, float right, float top) {
    return {left, bottom, right - left, top - bottom};
}

/// False for a rectangle that is not a number.
bool hasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

// Rectangles that miss each other or merely touch give one and the same empty rectangle, never a
// negative size.
Rect intersection(const Rect& a, const Rect& b) {
    const Rect shared = between(std::max(a.x, b.x), std::max(a.y, b.y),
                                std::min(a.right(), b.right()), std::min(a.top(), b.top()));
    return hasArea(shared) ? shared : Rect{};
}

Rect enclosing(const Rect& a, const Rect& b) {
    // An empty box is where gathering starts; joining it in would stretch the result to the
    // origin.
    if (!hasArea(a)) return b;
    return between(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.right(), b.right()),
                   std::max(a.top(), b.top()));
}

Rect boxAround(const std::array<Vertex, 4>& quad) {
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const Vertex& vertex : quad) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return between(low.x, low.y, high.x, high.y);
}

// Scaling and mirroring pass. A quarter turn does not, though its edges still run along the axes.
bool isUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

// Additive paint gets alpha 0: in premultiplied blending that adds the colour and keeps all that
// lies beneath. A red of 200 at opacity 0.5 becomes 100, with alpha 128 for normal paint.
Pixel premultiplied(const Paint& paint) {
    // Written so that a NaN opacity becomes 0, which keeps the casts below in range.
    const float opacity = paint.opacity > 0 ? std::min(paint.opacity, 1.0f) : 0;
    const auto faded = [&](float value) { return std::uint8_t(value * opacity + 0.5f); };
    return {faded(paint.color.r), faded(paint.color.g), faded(paint.color.b),
            faded(paint.blend == Blend::Additive ? 0 : 255)};
}

// Corners run from the bottom left along the bottom edge, then back along the top, as in
// `facetBetween`. `coversFrame` relies on this order.
std::array<Vertex, 4> plainQuad(const Rect& area, const Transform& transform, Pixel top,
                                Pixel bottom) {
    return {{{transform * area.origin(), {}, bottom},
             {transform * Vec2{area.right(), area.y}, {}, bottom},
             {transform * Vec2{area.right(), area.top()}, {}, top},
             {transform * Vec2{area.x, area.top()}, {}, top}}};
}

}  // namespace

Facet facetBetween(const Corner& from, const Corner& to) {
    return {from, Corner{{to.point.x, from.point.y}, {to.pixel.x, from.pixel.y}}, to,
            Corner{{from.point.x, to.point.y}, {from.pixel.x, to.pixel.y}}};
}

void Renderer::beginFrame(const GLView& view) {
    m_view = &view;
    m_textures.reserve(kReservedTextures);
    m_outerLimits.reserve(kReservedLimits);
    m_list.designSize = view.designResolution();
    // The limits not named here return to their defaults.
    m_limits = {.clip = Rect::of(m_list.designSize)};
}

void Renderer::endFrame() {
    // Counted first, because `draw` swaps the list for an earlier one. The `clear` below therefore
    // empties that older list for reuse.
    m_statistics = statisticsSoFar();
    m_view->m_context->draw(m_list, m_view->viewport());
    m_list.clear();
    m_textures.clear();
    m_view = nullptr;
}

Renderer::Statistics Renderer::statisticsSoFar() const {
    return {int(m_list.batches.size()), int(m_list.vertices.size())};
}

void Renderer::draw(Texture& texture, std::span<const Quad> quads, const Transform& transform,
                    const Paint& paint) {
    for (const auto& [area, pixels] : quads) {
        // A texture's y grows downward, so the far edge of the pixels is the area's bottom.
        const Corner bottomLeft{area.origin(), {pixels.x, pixels.top()}};
        const Corner topRight{{area.right(), area.top()}, {pixels.right(), pixels.y}};
        draw(texture, facetBetween(bottomLeft, topRight), transform, paint);
    }
}

void Renderer::draw(Texture& texture, const Facet& facet, const Transform& transform,
                    const Paint& paint, Evenness even) {
    const Pixel color = premultiplied(paint);
    const Size size = texture.size();
    // A premultiplied colour of all zeros changes nothing on screen, and an empty texture would
    // mean dividing by zero below.
    if (color == Pixel{} || size.isEmpty()) return;
    WorldQuad quad;
    std::ranges::transform(facet, quad.begin(), [&](const Corner& corner) {
        const Vec2 texel{corner.pixel.x / size.width, corner.pixel.y / size.height};
        return Vertex{transform * corner.point, texel, color};
    });
    // A turned quad would take one axis of the picture along the other of the screen.
    add(&texture, quad, texture.isOpaque() && color.a == 255,
        isUpright(transform) ? even : Evenness{});
}

void Renderer::fill(const Rect& area, const Transform& transform, const Paint& top,
                    const Paint& bottom) {
    const Pixel upper = premultiplied(top);
    const Pixel lower = premultiplied(bottom);
    // One visible end is enough to draw, as in a fade from clear to black.
    if (upper == Pixel{} && lower == Pixel{}) return;
    add(nullptr, plainQuad(area, transform, upper, lower), upper.a == 255 && lower.a == 255);
}

void Renderer::add(Texture* texture, const WorldQuad& quad, bool opaque, Evenness even) {
    // The test uses the quad's bounding box, so a turned quad that just misses the clip may still
    // be kept, but one that shows is not lost.
    const Rect seen = intersection(boxAround(quad), m_limits.clip);
    if (!hasArea(seen)) return;
    if (m_limits.effect == Limits::Effect::WriteMask) {
        m_maskBox = enclosing(m_maskBox, seen);
        m_list.usesMasks = true;
    } else if (opaque && seen == Rect::of(m_list.designSize) && coversFrame(quad)) {
        // Nothing drawn earlier can show through, so the list starts again with this quad. The
        // flag is set after clearing, so that it describes the new list.
        m_list.clear();
        m_list.coversFrame = true;
    }
    append(texture, quad, opaque, even);
}

/// For a quad whose box fills the frame: whether the quad fills its box and no mask cuts it.
bool Renderer::coversFrame(const WorldQuad& quad) const {
    // Exact comparison errs on the careful side: a quad turned by a hair fails, and the earlier
    // drawing is merely kept.
    const auto& [a, b, c, d] = quad;
    return m_limits.maskDepth == 0 && a.position.y == b.position.y &&
           b.position.x == c.position.x && c.position.y == d.position.y &&
           d.position.x == a.position.x;
}

void Renderer::append(Texture* texture, const WorldQuad& quad, bool opaque, Evenness even) {
    auto& batches = m_list.batches;
    // Only the last batch can grow, since joining an earlier one would change the painting order.
    // Textures A, A, B, A make three batches.
    const bool continues = !batches.empty() && batches.back().texture == texture &&
                           batches.back().limits == m_limits && batches.back().even == even &&
                           batches.back().quads < Batch::kMostQuads;
    if (!continues) {
        batches.push_back({.texture = texture, .limits = m_limits, .even = even});
        m_textures.emplace_back(texture);
    }
    Batch& batch = batches.back();
    ++batch.quads;
    // A single see-through quad makes the whole batch see-through.
    batch.opaque = batch.opaque && opaque;
    m_list.vertices.insert(m_list.vertices.end(), quad.begin(), quad.end());
}

void Renderer::willCover(const Rect& area, const Transform& transform, const Texture* cover) {
    // Clear of the pixels that filtering and the clip's rounding leave in doubt.
    constexpr float kDoubt = 4;
    // Under a turn or a mask, the cover may leave parts of its box open, and a quad that writes a
    // mask hides nothing.
    if (!isUpright(transform) || m_limits.maskDepth > 0 || m_limits.effect != Limits::Effect::Paint)
        return;
    const Rect seen = intersection(transform.bounds(area), m_limits.clip);
    // A cover seen at 100 by 100 counts for its inner 92 by 92. One that is 8 or less across ends
    // up without area and is ignored.
    const Rect sure =
        between(seen.x + kDoubt, seen.y + kDoubt, seen.right() - kDoubt, seen.top() - kDoubt);
    const Rect viewport = m_view->viewport();
    if (hasArea(sure)) m_list.cutOut(sure, cover ? &viewport : nullptr, cover);
}

void Renderer::pushClip(const Rect& worldBox) {
    m_outerLimits.push_back(m_limits);
    // A clip can only narrow the one around it. If the two do not meet, the clip is empty and
    // `add` drops everything until `popClip`.
    m_limits.clip = intersection(worldBox, m_limits.clip);
}

// Needs a matching push, for the stack must not be empty here.
void Renderer::popClip() {
    m_limits = m_outerLimits.back();
    m_outerLimits.pop_back();
}

// Draw the mask's shapes after this, then call `applyMask`, draw the content and call `endMask`.
// The limits are saved once for the whole sequence. Another mask may begin within the content,
// because `applyMask` has by then copied the box into the clip.
void Renderer::beginMask(float alphaThreshold) {
    m_outerLimits.push_back(m_limits);
    m_limits.effect = Limits::Effect::WriteMask;
    m_limits.alphaThreshold = alphaThreshold;
    m_maskBox = {};
}

void Renderer::applyMask() {
    // Content is confined to the box of what the mask drew, one level deeper, with effect and
    // threshold back at their defaults. A mask that drew nothing gives an empty clip, so its
    // content does not show.
    m_limits = {.clip = m_maskBox, .maskDepth = m_limits.maskDepth + 1};
}

void Renderer::endMask() {
    // The clip is the mask's box again only if every clip pushed within the content has been
    // popped.
    const Rect maskBox = m_limits.clip;
    m_limits.effect = Limits::Effect::EraseMask;
    // The quad spans the whole design, but the clip holds it to the mask's box. An empty box means
    // that no mask was written, so there is nothing to erase.
    if (hasArea(maskBox)) append(nullptr, plainQuad(Rect::of(m_list.designSize), {}, {}, {}), true);
    popClip();
}

Renderer& renderer() {
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
    static auto* instance = new Renderer;
    return *instance;
}

}  // namespace engine
