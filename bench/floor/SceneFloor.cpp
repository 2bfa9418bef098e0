/*
 * Draws a recorded FrameScene again with plain GL calls, to show what the same picture costs
 * without the engine. drawFrame() uploads the corners, then walks the runs in order, setting clip,
 * blending, texture and filter for each before drawing its quads. Program, buffers, indices and
 * textures are made when first needed and kept for later frames. Runs hold no offsets: `firstQuad`
 * adds up their counts, so corners and runs must stay in the same order.
 */
#include "bench/floor/SceneFloor.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "bench/Readings.h"
#include "bench/floor/BareWindow.h"
#include "engine/render/QuadShader.h"

namespace bench {
namespace {

// `picture` and `place` are declared by linkFloorProgram(). The vertex shader that this is linked
// with has to provide both `place` and `tint`.
constexpr const char* kFragmentSource = R"(
varying vec4 tint;
void main() { gl_FragColor = tint * texture2D(picture, place); })";

/// Premultiplied, as the game keeps its pictures. Blank when there is no such file.
std::vector<std::uint8_t> readPicture(const std::string& path, int width, int height) {
    // Starts as zeros, so a picture without a file comes back fully transparent.
    std::vector<std::uint8_t> pixels(std::size_t(4) * width * height);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (path.empty() || !png_image_begin_read_from_file(&image, path.c_str())) return pixels;
    image.format = PNG_FORMAT_RGBA;
    // The buffer was sized from the run, not from the file, so the sizes must agree before libpng
    // writes into it. Unlike a file that cannot be opened, a wrong size or a failed decoding ends
    // the process.
    if (int(image.width) != width || int(image.height) != height ||
        !png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        giveUp("the floor cannot read " + path);
    }
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
            // Alpha itself, the fourth byte, stays as it is.
            pixels[channel] = std::uint8_t((pixels[channel] * pixels[i + 3] + 127) / 255);
        }
    }
    return pixels;
}

/// Whether every pixel of the quads lies on a texel along each axis, upright and unscaled, or
/// meets only alike texels along it.
bool isPixelForTexel(const FrameScene::Corner* corners, const FrameScene::Run& run) {
    constexpr float kTolerance = 1e-3f;
    // Where the picture's left edge would lie if one texel took one pixel. With a width of 64,
    // corners at x 68, u 0 and x 132, u 1 both give 68; stretched to x 196, the second gives 132
    // and betrays the scaling.
    const auto left = [&](const FrameScene::Corner& c) { return c.x - c.u * run.width; };
    // Added here, because y counts upwards and v downwards.
    const auto bottom = [&](const FrameScene::Corner& c) { return c.y + c.v * run.height; };
    const auto isOff = [&](bool even, float value, float whole) {
        return !even && std::abs(value - whole) > kTolerance;
    };
    for (int i = 0; i < 4 * run.quads; i += 4) {
        // The first corner has to give a whole pixel, and the other three the same one. A shift by
        // half a pixel fails the first test; scaling, turning or mirroring fails the second.
        const float x = left(corners[i]), y = bottom(corners[i]);
        if (isOff(run.evenAcross, x, std::round(x)) || isOff(run.evenDown, y, std::round(y))) {
            return false;
        }
        for (int corner = i + 1; corner < i + 4; ++corner) {
            if (isOff(run.evenAcross, left(corners[corner]), x) ||
                isOff(run.evenDown, bottom(corners[corner]), y)) {
                return false;
            }
        }
    }
    return true;
}

// The clip holds edges, in the order left, bottom, right, top. One that reaches beyond the window
// still counts as whole.
bool isWholeWindow(const int (&clip)[4]) {
    return clip[0] <= 0 && clip[1] <= 0 && clip[2] >= BareWindow::kWidth &&
           clip[3] >= BareWindow::kHeight;
}

}  // namespace

void SceneFloor::setUp() {
    m_program = linkFloorProgram(engine::kQuadVertexShader, kFragmentSource);
    // drawFrame() relies on this order when it ties each attribute to its field of Corner.
    m_attributes = {GLuint(glGetAttribLocation(m_program, "position")),
                    GLuint(glGetAttribLocation(m_program, "texel")),
                    GLuint(glGetAttribLocation(m_program, "color"))};
    glGenBuffers(1, &m_buffer);
    glGenBuffers(1, &m_indices);
}

/// Two triangles to a quad, as many quads as the scene has.
void SceneFloor::indexQuads(std::size_t quads) {
    // Bound before the early return, since glDrawElements() reads its indices from whatever buffer
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    if (quads <= m_indexedQuads) return;
    std::vector<GLushort> indices;
    // Corners go round the quad, and 0 and 2 share the diagonal: quad 1 becomes 4, 5, 6, 4, 6, 7.
    // The indices do not depend on the scene, so a buffer made for more quads serves fewer.
    for (std::size_t quad = 0; quad < quads; ++quad) {
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(GLushort(4 * quad + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    m_indexedQuads = quads;
}

unsigned SceneFloor::pictureFor(const FrameScene::Run& run) {
    const std::string key = run.picture + '@' + std::to_string(run.width);
    // One lookup both finds and reserves the place; the 0 is replaced by the name that
    // glGenTextures() writes. A picture seen before returns without touching the file or the bound
    // texture.
    auto [place, isNew] = m_pictures.try_emplace(key, 0);
    if (!isNew) return place->second;
    const std::vector<std::uint8_t> pixels = readPicture(run.picture, run.width, run.height);
    glGenTextures(1, &place->second);
    glBindTexture(GL_TEXTURE_2D, place->second);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, run.width, run.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        // No filter is set here, because drawFrame() chooses one before each draw.
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    return place->second;
}

void SceneFloor::drawFrame(const FrameScene& scene) {
    if (m_program == 0) setUp();
    for (const FrameScene::Run& run : scene.runs) pictureFor(run);  // Not part of a frame.

    // Another floor may draw in the same context, so all that this one needs is set each time.
    glUseProgram(m_program);
    glUniform2f(glGetUniformLocation(m_program, "scale"), 2.0f / BareWindow::kWidth,
                2.0f / BareWindow::kHeight);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scene.corners.size() * sizeof(FrameScene::Corner)),
                 scene.corners.data(), GL_STREAM_DRAW);
    const auto point = [](GLuint attribute, GLint size, GLenum type, std::size_t offset) {
        // Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged. The
        // offset counts from the start of the bound array buffer, which must therefore be bound
        // first.
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(FrameScene::Corner),
                              reinterpret_cast<void*>(offset));
        glEnableVertexAttribArray(attribute);
    };
    point(m_attributes[0], 2, GL_FLOAT, offsetof(FrameScene::Corner, x));
    point(m_attributes[1], 2, GL_FLOAT, offsetof(FrameScene::Corner, u));
    point(m_attributes[2], 4, GL_UNSIGNED_BYTE, offsetof(FrameScene::Corner, color));
    indexQuads(scene.corners.size() / 4);
    if (!scene.coversFrame) glClear(GL_COLOR_BUFFER_BIT);

    int firstQuad = 0;
    for (const FrameScene::Run& run : scene.runs) {
        const bool clips = !isWholeWindow(run.clip);
        clips ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
        if (clips) {
            // GL wants a corner and a size, so edges 10, 20, 110, 220 become 10, 20, 100, 200.
            glScissor(run.clip[0], run.clip[1], run.clip[2] - run.clip[0],
                      run.clip[3] - run.clip[1]);
        }
        run.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, pictureFor(run));
        const bool nearest = isPixelForTexel(&scene.corners[std::size_t(4) * firstQuad], run);
        // The filter belongs to the texture and not to the draw. It is set for each run, as one
        // picture may be drawn exactly in one run and scaled in another.
        const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        // The offset is in bytes: after ten quads it is 6 * 2 * 10 = 120. The indices count from
        // the start of the whole scene, so the attributes need not be moved between runs.
        glDrawElements(GL_TRIANGLES, 6 * run.quads, GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(6 * sizeof(GLushort) * firstQuad));
        firstQuad += run.quads;
    }
    glFinish();
    // The other floor draws from memory that is not in a buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // Left on, it would cut the next frame's clear and the quads of the other floor, which does
    // not set it.
    glDisable(GL_SCISSOR_TEST);
    for (GLuint attribute : m_attributes) glDisableVertexAttribArray(attribute);
    if (glGetError() != GL_NO_ERROR) giveUp("GL refuses to draw the scene's floor");
}

}  // namespace bench
