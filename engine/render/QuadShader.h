#pragma once

namespace engine {

/// The vertex shader of every picture that the renderer draws: a position in pixels, scaled into
/// clip space, with its texel and its tint. The benchmark's floor draws the same frame with it, so
/// that the two stay alike; it is text alone, and takes nothing else of the engine along.
inline constexpr const char* kQuadVertexShader = R"(
uniform vec2 scale;
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
varying vec2 place;
varying vec4 tint;

void main() {
    gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
    place = texel;
    tint = color;
})";

}  // namespace engine
