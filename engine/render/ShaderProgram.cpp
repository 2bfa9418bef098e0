/*
 * Builds a GL program from one pair of sources, with preprocessor defines choosing the variant,
 * and sets its uniforms when it is put to use. `build` has to succeed before `use`, and with the
 * same context current, because the handle and the locations that it stores mean nothing in
 * another one.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <iterator>

#include "engine/render/QuadShader.h"

namespace engine {
namespace {

// Medium precision cannot address a big sheet, and software GL is slower at it. The bias picks
// the larger of the two nearest mipmaps, which keeps small text sharp.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float threshold;
varying vec2 place;
varying vec4 tint;

void main() {
#ifdef TEXTURED
    gl_FragColor = tint * texture2D(picture, place, -0.5);
#else
    gl_FragColor = tint;
#endif
#ifdef TESTS_ALPHA
    if (gl_FragColor.a < threshold) discard;
#endif
})";

void attach(GLuint program, GLenum stage, const char* source, ShaderProgram::Features features) {
    // GL joins these strings into one source, so the defines come before the code that tests them.
    // A feature that is off adds an empty string, which keeps the count at three.
    const char* parts[] = {features.textured ? "#define TEXTURED\n" : "",
                           features.testsAlpha ? "#define TESTS_ALPHA\n" : "", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; it goes when the program does.
    glDeleteShader(shader);
}

}  // namespace

bool ShaderProgram::build(Features features) {
    m_handle = glCreateProgram();
    attach(m_handle, GL_VERTEX_SHADER, kQuadVertexShader, features);
    attach(m_handle, GL_FRAGMENT_SHADER, kFragmentSource, features);
    // Locations bound by name take effect at the next link, so these lines have to stay ahead of
    // it.
    glBindAttribLocation(m_handle, kPosition, "position");
    glBindAttribLocation(m_handle, kTexel, "texel");
    glBindAttribLocation(m_handle, kColor, "color");
    glLinkProgram(m_handle);
    // A uniform that the variant does not use, such as the threshold without TESTS_ALPHA, gets the
    // location -1, which glUniform ignores. `use` can therefore set both without asking.
    m_scaleLocation = glGetUniformLocation(m_handle, "scale");
    m_thresholdLocation = glGetUniformLocation(m_handle, "threshold");
    // A stage that did not compile makes the link fail too, so this one status answers for both.
    GLint linked = GL_FALSE;
    glGetProgramiv(m_handle, GL_LINK_STATUS, &linked);
    return linked;
}

void ShaderProgram::use(Vec2 scale, float alphaThreshold) {
    glUseProgram(m_handle);
    glUniform2f(m_scaleLocation, scale.x, scale.y);
    glUniform1f(m_thresholdLocation, alphaThreshold);
}

}  // namespace engine
