#include "engine/render/DrawList.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

using Corners = std::span<const Vertex, 4>;

/// In square points. Less is drawn sooner than it is cut out.
constexpr float kSmallestHole = 2000;
constexpr int kMostPieces = 4;

/// Whether it is an upright rectangle of one colour that begins at its bottom left.
bool isPlain(Corners quad) {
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
    const bool isWorthIt = to.x > from.x && (to.x - from.x) * (to.y - from.y) >= kSmallestHole;
    if (!isWorthIt || !isPlain(quad)) return false;

    const auto append = [&](Vec2 a, Vec2 c) {
        if (a.x >= c.x || a.y >= c.y) return;
        for (Vec2 corner : {a, Vec2{c.x, a.y}, c, Vec2{a.x, c.y}}) {
            pieces.push_back(vertexAt(quad, corner));
        }
    };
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

void DrawList::cutOut(const Rect& box) {
    m_spare.clear();
    const Vertex* next = vertices.data();
    for (Batch& batch : batches) {
        const std::size_t start = m_spare.size();
        const bool mayCut = batch.limits.effect == Limits::Effect::Paint &&
                            batch.quads * kMostPieces <= Batch::kMostQuads;
        for (int i = 0; i < batch.quads; ++i, next += 4) {
            if (mayCut && appendPieces(Corners(next, 4), box, m_spare)) continue;
            m_spare.insert(m_spare.end(), next, next + 4);
        }
        batch.quads = int(m_spare.size() - start) / 4;
    }
    vertices.swap(m_spare);
}

}  // namespace engine
