/*
 * Undoes an affine map, and boxes the image of a rectangle under one.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // With both axes zero, every point lands on this origin.
    if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};

    Transform result{{yAxis.y / determinant, -xAxis.y / determinant},
                     {-yAxis.x / determinant, xAxis.x / determinant}};
    // The result's origin is still zero here, so only the inverted axes apply: scale 2 with origin
    // (10, 0) gives (-5, 0).
    result.origin = result * origin * -1;
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 a = *this * rect.origin();
    const Vec2 b = a + xAxis * rect.width;
    const Vec2 c = a + yAxis * rect.height;
    const Vec2 d = b + yAxis * rect.height;
    // A turned or mirrored map can put any corner outermost.
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
