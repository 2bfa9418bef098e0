/*
 * Opens a window with a GL ES 2 context and draws a fixed, simple frame in it, as a yardstick for
 * the game's frames. The constructor only opens the window; the first drawFrame() links the
 * program and makes the textures, and later calls reuse them. Each frame sets its GL state afresh,
 * draws both textures over the window and waits for GL to finish. A failure ends the process
 * through giveUp().
 */
#include "bench/floor/BareWindow.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <vector>

#include "bench/Readings.h"

namespace bench {
namespace {

// Takes corners from 0..1 to GL's -1..1, so (0, 0) becomes (-1, -1), and uses the same corner as
// the place in the texture.
constexpr const char* kVertexSource = R"(
attribute vec2 corner;
varying vec2 place;
void main() {
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
    place = corner;
})";

constexpr const char* kFragmentSource = R"(
void main() { gl_FragColor = texture2D(picture, place); })";

// In the order of a triangle strip: bottom left, bottom right, top left, top right.
constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};

void compileInto(GLuint program, GLenum stage, std::initializer_list<const char*> parts) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the parts into one source. The null in place of lengths means that each part ends
    // with a zero byte.
    glShaderSource(shader, GLsizei(parts.size()), parts.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

/// All of it each time, since another floor may draw in the same context.
void useProgram(unsigned program) {
    glUseProgram(program);
    const GLuint corner = glGetAttribLocation(program, "corner");
    // The last argument is an address in memory only while no array buffer is bound, which is why
    // SceneFloor unbinds its own after a frame.
    glVertexAttribPointer(corner, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(corner);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

GLuint makeTranslucentTexture() {
    std::vector<std::uint32_t> pixels(BareWindow::kWidth * BareWindow::kHeight);
    // Counts up from 0x80000000 through 921600 pixels, too few to reach the top byte. On a
    // little-endian machine that byte is alpha, so each pixel is about half transparent while its
    // colour varies.
    std::iota(pixels.begin(), pixels.end(), 0x80000000);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, BareWindow::kWidth, BareWindow::kHeight, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    // GL's default filter wants mipmaps, and ES 2 wants clamping for sizes that are not powers of
    // two; without either the texture would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    return texture;
}

}  // namespace

unsigned linkFloorProgram(const char* vertexSource, const char* fragmentSource) {
    // Goes before the caller's source, since a fragment shader in ES has no default precision for
    // floats.
    constexpr const char* kFragmentHeader = R"(
precision highp float;
precision highp sampler2D;
uniform sampler2D picture;
varying vec2 place;
)";
    const GLuint program = glCreateProgram();
    compileInto(program, GL_VERTEX_SHADER, {vertexSource});
    compileInto(program, GL_FRAGMENT_SHADER, {kFragmentHeader, fragmentSource});
    glLinkProgram(program);
    return program;
}

BareWindow::BareWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) giveUp(SDL_GetError());
    // Attributes count only for windows and contexts made after them, so they are cleared and set
    // before SDL_CreateWindow().
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) giveUp(SDL_GetError());
}

void BareWindow::drawFrame() {
    if (m_program == 0) {
        m_program = linkFloorProgram(kVertexSource, kFragmentSource);
        for (GLuint& texture : m_textures) texture = makeTranslucentTexture();
    }
    useProgram(m_program);
    for (const GLuint texture : m_textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glFinish();
    if (glGetError() != GL_NO_ERROR) giveUp("GL refuses to draw the floor");
}

}  // namespace bench
