#pragma once

namespace engine {

/// A point or an offset in design points; y grows upward.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
    constexpr Vec2 center() const { return at({0.5f, 0.5f}); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
};

/// Anchor points, as fractions of a node's size.
namespace anchor {
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottom{0.5f, 0};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 middle{0.5f, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 top{0.5f, 1};
}  // namespace anchor

/// An affine map of the plane, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 operator*(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
                xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, *this * inner.origin};
    }
    /// The inverse of a map that collapses the plane takes every point far away.
    Transform inverse() const;
    /// The upright box around the image of a rectangle.
    Rect bounds(const Rect& rect) const;
};

}  // namespace engine
