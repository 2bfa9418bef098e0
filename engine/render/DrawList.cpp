/*
 * Saves pixel work on a frame's quads in two ways: it cuts an area that will be painted over out
 * of earlier quads, and it finds batches that can be sampled without filtering. Batches store how
 * many quads they have, not where those begin, so `vertices` is walked with a running `firstQuad`
 * and must stay in the batches' order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

using Corners = std::span<const Vertex, 4>;

/// In square points. Less is drawn sooner than it is cut out.
constexpr float kSmallestHole = 2000;
constexpr int kMostPieces = 4;

/// Whether it is an upright rectangle of one colour that begins at its bottom left.
bool isPlain(Corners quad) {
    // The corners run counter-clockwise from the bottom left. The strict comparisons also refuse
    // an empty quad, by whose size `vertexAt` would divide by zero.
    const Vec2 low = quad[0].position;
    const Vec2 high = quad[2].position;
    return low.x < high.x && low.y < high.y && quad[1].position == Vec2{high.x, low.y} &&
           quad[3].position == Vec2{low.x, high.y} && quad[0].color == quad[2].color;
}

Vertex vertexAt(Corners quad, Vec2 position) {
    const Vec2 offset = position - quad[0].position;
    const Vec2 size = quad[2].position - quad[0].position;
    const Vec2 texel = quad[0].texel + (quad[1].texel - quad[0].texel) * (offset.x / size.x) +
                       (quad[3].texel - quad[0].texel) * (offset.y / size.y);
    return {position, texel, quad[0].color};
}

/// Appends what lies outside the box. False when the quad is better left whole.
bool appendPieces(Corners quad, const Rect& box, std::vector<Vertex>& pieces) {
    const Vec2 low = quad[0].position;
    const Vec2 high = quad[2].position;
    const Vec2 from{std::max(low.x, box.x), std::max(low.y, box.y)};
    const Vec2 to{std::min(high.x, box.right()), std::min(high.y, box.top())};
    // The width is tested by itself because two negative sides would make a positive area: a box
    // that misses by 50 both ways would count as 2500.
    const bool isWorthIt = to.x > from.x && (to.x - from.x) * (to.y - from.y) >= kSmallestHole;
    if (!isWorthIt || !isPlain(quad)) return false;

    const auto append = [&](Vec2 a, Vec2 c) {
        if (a.x >= c.x || a.y >= c.y) return;
        for (Vec2 corner : {a, Vec2{c.x, a.y}, c, Vec2{a.x, c.y}}) {
            pieces.push_back(vertexAt(quad, corner));
        }
    };
    // The strips below and above take the full width, those left and right the height between. A
    // box from 20 to 80 both ways in a quad of 100 leaves 100 by 20, twice 20 by 60, and 100 by
    // 20. A quad that the box covers leaves nothing and vanishes.
    append(low, {high.x, from.y});
    append({low.x, from.y}, {from.x, to.y});
    append({to.x, from.y}, {high.x, to.y});
    append({low.x, to.y}, high);
    return true;
}

}  // namespace

DrawList::DrawList() {
    // Room for far more than any screen shows, so that a busier frame does not allocate.
    constexpr std::size_t kQuads = 8192;
    constexpr std::size_t kBatches = 512;
    for (auto* list : {&vertices, &m_spare}) list->reserve(4 * kQuads);
    batches.reserve(kBatches);
}

void DrawList::cutOut(const Rect& box, const Rect* viewport, const Texture* next) {
    m_spare.clear();
    std::size_t firstQuad = 0;
    for (Batch& batch : batches) {
        const std::size_t start = m_spare.size();
        // A later quad that joins the last batch could force filtering on all of it, which might
        // change the pixels along a cut.
        const bool isFinal = &batch != &batches.back() || batch.texture != next;
        const bool isExact =
            !viewport || !batch.texture || (isFinal && samplesNearest(firstQuad, batch, *viewport));
        // A quad may become four and indices have 16 bits, so a batch of more than 4096 quads
        // stays whole.
        const bool mayCut = batch.limits.effect == Limits::Effect::Paint && isExact &&
                            batch.quads * kMostPieces <= Batch::kMostQuads;
        const Vertex* quad = &vertices[4 * firstQuad];
        for (int i = 0; i < batch.quads; ++i, quad += 4) {
            if (mayCut && appendPieces(Corners(quad, 4), box, m_spare)) continue;
            m_spare.insert(m_spare.end(), quad, quad + 4);
        }
        // Counts in the old list, so it must advance before `batch.quads` becomes the new count.
        firstQuad += std::size_t(batch.quads);
        batch.quads = int(m_spare.size() - start) / 4;
    }
    vertices.swap(m_spare);
}

bool DrawList::samplesNearest(std::size_t firstQuad, const Batch& batch,
                              const Rect& viewport) const {
    constexpr float kTolerance = 1e-3f;
    const Size texture = batch.texture->size();
    const float xScale = viewport.width / designSize.width;
    const float yScale = viewport.height / designSize.height;
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < kTolerance; };
    const Vertex* quad = &vertices[4 * firstQuad];
    for (int i = 0; i < 4 * batch.quads; i += 4) {
        // Here `left` is the distance from a corner's texel to its pixel: texel 16 at pixel 20
        // gives 4. A whole number that is the same at all four corners means one texel for each
        // pixel, without turning or scaling.
        const Vertex& first = quad[i];
        const float left = viewport.x + first.position.x * xScale - first.texel.x * texture.width;
        // Pictures' rows run downward, the world's upward.
        const float bottom =
            viewport.y + first.position.y * yScale + first.texel.y * texture.height;
        if (!(batch.even.across || whole(left)) || !(batch.even.down || whole(bottom))) {
            return false;
        }
        for (int corner = 1; corner < 4; ++corner) {
            const Vertex& vertex = quad[i + corner];
            const float x =
                viewport.x + vertex.position.x * xScale - vertex.texel.x * texture.width;
            const float y =
                viewport.y + vertex.position.y * yScale + vertex.texel.y * texture.height;
            if ((!batch.even.across && std::abs(x - left) > kTolerance) ||
                (!batch.even.down && std::abs(y - bottom) > kTolerance)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
