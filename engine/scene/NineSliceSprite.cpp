#include "engine/scene/NineSliceSprite.h"

#include <algorithm>
#include <array>

#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

/// A stretch along one axis.
struct Span {
    float from;
    float to;
};

/// Where a slice lies in the node, and where in the picture; both in points.
struct Slice {
    Span place;
    Span source;
};

/// Cuts one axis of a picture `length` long, to be shown `shown` long.
std::array<Slice, 3> slice(float length, Span middle, float shown, float pixel) {
    const float from = std::clamp(middle.from, 0.0f, length);
    const float to = std::clamp(middle.to, from, length);
    const float caps = from + length - to;
    const float shrink = caps > shown ? shown / caps : 1;
    const float start = from * shrink;
    const float end = std::max(start, shown - (length - to) * shrink);
    // Filtering would smear the caps' pixels over the ends of a stretched middle.
    const float margin = shown > length ? std::min(pixel, to - from) / 2 : 0;
    return {{{{0, start}, {0, from}},
             {{start, end}, {from + margin, to - margin}},
             {{end, shown}, {to, length}}}};
}

/// In square points. A smaller piece costs more as a draw call of its own than the nearest texel
/// saves.
constexpr float kLeastEvenArea = 2000;

/// Whether a frame's pixels are alike along each axis as far as filtering reaches from a piece.
Evenness evennessOf(const SpriteFrame& frame, const Slice& x, const Slice& y, float pixel) {
    const auto inset = frame.evenInset();
    const float area = (x.place.to - x.place.from) * (y.place.to - y.place.from);
    if (!inset || area < kLeastEvenArea) return {};
    const auto isWithin = [&](Span source, float length, float margin) {
        return source.from - pixel / 2 >= margin && source.to + pixel / 2 <= length - margin;
    };
    return {isWithin(x.source, frame.size().width, inset->width),
            isWithin(y.source, frame.size().height, inset->height)};
}

}  // namespace

NineSliceSprite::NineSliceSprite(SpriteFrame* frame, Rect capInsets)
    : Sprite(frame), m_capInsets(capInsets) {}

NineSliceSprite* NineSliceSprite::fromFrame(const std::string& frameName, Rect capInsets) {
    return make<NineSliceSprite>(spriteFrames().require(frameName), capInsets);
}

/// In points from the frame's bottom left.
Rect NineSliceSprite::middle() const {
    const Size picture = frame()->size();
    const Size third = picture * (1.0f / 3);
    if (m_capInsets.size().isEmpty()) return {third.width, third.height, third.width, third.height};
    return {m_capInsets.x, picture.height - m_capInsets.top(), m_capInsets.width,
            m_capInsets.height};
}

/// Empty unless the frame's soft edge lies within the caps, which keep their size.
Rect NineSliceSprite::opaqueArea() const {
    const auto inset = frame()->opaqueInset();
    const Size picture = frame()->size();
    if (!inset || width() < picture.width || height() < picture.height) return {};
    const Rect inner = middle();
    if (inset->width > std::min(inner.x, picture.width - inner.right()) ||
        inset->height > std::min(inner.y, picture.height - inner.top())) {
        return {};
    }
    return {inset->width, inset->height, width() - 2 * inset->width, height() - 2 * inset->height};
}

void NineSliceSprite::draw(Renderer& renderer, const DrawState& state) {
    if (!frame() || size().isEmpty()) return;
    if (state.opacity >= 1) renderer.willCover(opaqueArea(), state.transform);
    const Size picture = frame()->size();
    const float pixel = picture.width / frame()->pixels().width;
    const Rect inner = middle();
    const auto corner = [&](Vec2 place, Vec2 source) {
        return Corner{{isFlippedX() ? width() - place.x : place.x, place.y},
                      frame()->pixelAt({source.x / picture.width, source.y / picture.height})};
    };
    const auto columns = slice(picture.width, {inner.x, inner.right()}, width(), pixel);
    const auto rows = slice(picture.height, {inner.y, inner.top()}, height(), pixel);
    // The pieces do not overlap, so they may go in any order: those alike along both axes first,
    // then those alike across, which the middles of wide cards and bars are, then the rest, so
    // that each kind is one draw call.
    const auto kindOf = [&](const Slice& x, const Slice& y) {
        const Evenness even = evennessOf(*frame(), x, y, pixel);
        return even.across ? even : Evenness{};
    };
    for (const Evenness kind : {Evenness{true, true}, {true, false}, {}}) {
        for (const Slice& y : rows) {
            for (const Slice& x : columns) {
                if (kindOf(x, y) != kind) continue;
                const Corner from =
                    corner({x.place.from, y.place.from}, {x.source.from, y.source.from});
                const Corner to = corner({x.place.to, y.place.to}, {x.source.to, y.source.to});
                renderer.draw(frame()->texture(), facetBetween(from, to), state.transform,
                              {color(), state.opacity}, kind);
            }
        }
    }
}

}  // namespace engine
