/*
 * Draws frames with OpenGL ES on a separate thread, which holds the context; the public functions
 * hand it jobs and wait where they need the result. `draw` swaps its list with `m_frame`, has new
 * textures uploaded and starts the drawing, and `present` then shows it. A texture's pixels live
 * either in its `m_image` or in one context, and `handBack` returns them so that another context
 * can adopt the texture. `m_textures` lists what this context holds.
 */
#include "engine/render/GLContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
namespace {

void enable(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // Stays bound while the context lives, so later uploads and draws name no buffer.
    glBindBuffer(target, buffer);
}

void uploadQuadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(6 * Batch::kMostQuads);
    for (int quad = 0; quad < Batch::kMostQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to 2: quad 1 gives 4, 5, 6, 4, 6, 7. The
        // last index is 4 * 16383 + 3 = 65535, the most a `GLushort` holds.
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(GLushort(4 * quad + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
}

/// Each pixel is the average of four.
Image halved(const Image& image) {
    Image half = Image::filled(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // The clamp matters for a side of 1, where the second sample is the first again.
            // Adding 2 before dividing by 4 rounds to the nearest value: a sum of 6 gives 2, not
            // 1.
            const int right = std::min(2 * x + 1, image.width - 1);
            const int below = std::min(2 * y + 1, image.height - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return std::uint8_t(
                    (image.at(2 * x, 2 * y).*channel + image.at(right, 2 * y).*channel +
                     image.at(2 * x, below).*channel + image.at(right, below).*channel + 2) /
                    4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

/// A grey picture as lightness and alpha, which samples as the same red, green, blue and alpha.
std::vector<std::uint8_t> lightnessAndAlpha(const Image& image) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * image.pixels.size());
    // Red stands for all three colours, so the picture must really be grey.
    for (const Pixel& pixel : image.pixels) bytes.insert(bytes.end(), {pixel.r, pixel.a});
    return bytes;
}

/// Into the texture bound, at (x, y) from the top left, or as the whole of a level.
void writePixels(const Image& image, bool grey, int level, std::optional<Vec2> at = {}) {
    const GLenum format = grey ? GL_LUMINANCE_ALPHA : GL_RGBA;
    const auto bytes = grey ? lightnessAndAlpha(image) : std::vector<std::uint8_t>();
    const void* pixels = grey ? bytes.data() : static_cast<const void*>(image.pixels.data());
    // Two bytes a texel would not always fill the four-byte rows that GL assumes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, grey ? 2 : 4);
    if (at) {
        glTexSubImage2D(GL_TEXTURE_2D, level, GLint(at->x), GLint(at->y), image.width, image.height,
                        format, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, level, GLint(format), image.width, image.height, 0, format,
                     GL_UNSIGNED_BYTE, pixels);
    }
}

/// Software GL would first compile shaders to make mipmaps, which takes longer than this.
void uploadLevels(const Image& image, bool grey, int level, bool mipmaps) {
    writePixels(image, grey, level);
    // Goes on down to a single pixel, as in 8 by 2, 4 by 1, 2 by 1, 1 by 1, because GL treats a
    // texture that lacks a level as incomplete when it is sampled with mipmaps.
    if (mipmaps && image.pixels.size() > 1) uploadLevels(halved(image), grey, level + 1, true);
}

Image readPixels(Size size) {
    Image image = Image::filled(int(size.width), int(size.height));
    // Rows come from y = 0 upward: the bottom row first for the window, the first uploaded row for
    // a texture.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

void setScissor(const Rect& clip, Size designSize, const Rect& viewport) {
    const auto column = [&](float x) {
        return GLint(std::lround(viewport.x + x * viewport.width / designSize.width));
    };
    const auto row = [&](float y) {
        return GLint(std::lround(viewport.y + y * viewport.height / designSize.height));
    };
    // The size is the difference of rounded edges, so neighbouring clips meet without gap or
    // overlap. At a scale of 1.5, a clip from 1 to 2 has edges 2 and 3 and is 1 wide, though 1.5
    // alone would round to 2.
    glScissor(column(clip.x), row(clip.y), column(clip.right()) - column(clip.x),
              row(clip.top()) - row(clip.y));
}

void setStencil(const Limits& limits) {
    const bool paints = limits.effect == Limits::Effect::Paint;
    const GLenum change = limits.effect == Limits::Effect::WriteMask ? GL_INCR : GL_DECR;
    enable(GL_STENCIL_TEST, !paints || limits.maskDepth > 0);
    // A pixel passes when exactly `maskDepth` masks cover it. Writing at depth 1 raises 1 to 2
    // inside the first mask, painting at depth 2 then hits the overlap, and erasing at depth 2
    // lowers it to 1 again.
    glStencilFunc(GL_EQUAL, limits.maskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
    glColorMask(paints, paints, paints, paints);
}

void drawQuads(std::size_t firstQuad, int count) {
    const auto point = [&](GLuint attribute, GLint size, GLenum type, std::size_t offset) {
        // The batch's offset goes into the pointers, so the shared indices can start from 0 for
        // each batch. Colour bytes are normalized: 255 reaches the shader as 1.
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(4 * firstQuad * sizeof(Vertex) + offset));
    };
    point(ShaderProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(ShaderProgram::kTexel, 2, GL_FLOAT, offsetof(Vertex, texel));
    point(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDrawElements(GL_TRIANGLES, 6 * count, GL_UNSIGNED_SHORT, nullptr);
}

void setFilter(bool nearest) {
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, nearest ? GL_NEAREST : GL_LINEAR);
    }
}

}  // namespace

std::unique_ptr<GLContext> GLContext::create(SDL_Window* window) {
    // From here the context owns the window, and a failure below destroys it through the
    // destructor.
    std::unique_ptr<GLContext> context(new GLContext(window));
    context->m_handle = SDL_GL_CreateContext(window);
    if (!context->m_handle) return nullptr;
    // A context can be current on one thread at a time, so this one lets go before the GL thread
    // takes it.
    SDL_GL_MakeCurrent(window, nullptr);
    bool isReady = false;
    context->m_thread.runAndWait([&] { isReady = context->setUp(); });
    if (isReady) return context;
    SDL_SetError("the graphics driver refused the context or a shader");
    return nullptr;
}

GLContext::~GLContext() {
    // The pixels are read back while the context is still current, so the textures outlive it.
    // `handBack` shortens `m_textures`, which ends the loop.
    m_thread.runAndWait([this] {
        while (!m_textures.empty()) handBack(*m_textures.back());
        SDL_GL_MakeCurrent(m_window, nullptr);
        SDL_TLSCleanup();
    });
    if (m_handle) SDL_GL_DeleteContext(m_handle);
    SDL_DestroyWindow(m_window);
}

Size GLContext::frameSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {float(width), float(height)};
}

void GLContext::draw(DrawList& list, const Rect& viewport) {
    // The GL thread reads `m_frame`, so it has to be idle before the swap. The caller gets the
    // previous list, with memory to reuse.
    m_thread.waitUntilIdle();
    std::swap(m_frame, list);
    for (const Batch& batch : m_frame.batches) {
        if (batch.texture && batch.texture->m_context != this) adopt(*batch.texture);
    }
    const bool fillsWindow = viewport.size() == frameSize();
    m_thread.start([=, this] { drawFrame(viewport, fillsWindow); });
}

void GLContext::present() {
    m_thread.start([this] {
        SDL_GL_SwapWindow(m_window);
        // A driver that queued frames up would show the tiles later than they are.
        glFinish();
    });
}

void GLContext::finish() {
    m_thread.runAndWait(glFinish);
}

Image GLContext::readFrame() {
    Image image;
    // Reads the back buffer, whose content is undefined after a swap, so this belongs between
    // `draw` and `present`.
    m_thread.runAndWait([&, size = frameSize()] { image = readPixels(size); });
    return image;
}

bool GLContext::write(Texture& texture, int x, int y, const Image& patch) {
    bool written = false;
    m_thread.runAndWait([&] {
        // Lightness and alpha cannot take a coloured patch. The picture returns to `m_image`
        // without the patch, false tells the caller so, and the next upload is in full colour.
        if (texture.m_storedGrey && !texture.m_grey) return handBack(texture);
        glBindTexture(GL_TEXTURE_2D, texture.m_handle);
        writePixels(patch, texture.m_storedGrey, 0, Vec2{float(x), float(y)});
        written = true;
    });
    return written;
}

void GLContext::discard(Texture& texture) {
    m_thread.runAndWait([&] { deleteTexture(texture); });
}

void GLContext::adopt(Texture& texture) {
    if (GLContext* holder = texture.m_context) {
        holder->m_thread.runAndWait([&] { holder->handBack(texture); });
    }
    // Set before the upload runs, so that a second batch with the same texture does not adopt it
    // again.
    texture.m_context = this;
    m_textures.push_back(&texture);
    m_thread.start([this, &texture] { upload(texture); });
}

bool GLContext::setUp() {
    if (SDL_GL_MakeCurrent(m_window, m_handle) != 0) return false;
    for (bool textured : {false, true}) {
        for (bool testsAlpha : {false, true}) {
            if (!m_shaders[textured][testsAlpha].build({textured, testsAlpha})) return false;
        }
    }
    SDL_GL_SetSwapInterval(1);
    // Plain OpenGL ES 2 allows mipmaps just for sides that are powers of two.
    m_mipmapsAnySize = SDL_GL_ExtensionSupported("GL_OES_texture_npot");
    bindNewBuffer(GL_ARRAY_BUFFER);
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    uploadQuadIndices();
    glEnableVertexAttribArray(ShaderProgram::kPosition);
    glEnableVertexAttribArray(ShaderProgram::kTexel);
    glEnableVertexAttribArray(ShaderProgram::kColor);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
    return true;
}

void GLContext::drawFrame(const Rect& viewport, bool fillsWindow) {
    const DrawList& list = m_frame;
    clear(fillsWindow);
    glViewport(GLint(viewport.x), GLint(viewport.y), GLint(viewport.width), GLint(viewport.height));
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    const Batch* previous = nullptr;
    std::size_t firstQuad = 0;
    for (const Batch& batch : list.batches) {
        const bool newLimits = !previous || previous->limits != batch.limits;
        if (newLimits) {
            setScissor(batch.limits.clip, list.designSize, viewport);
            setStencil(batch.limits);
        }
        // The shader depends on whether there is a texture, on the effect and on the alpha
        // threshold; the last two are part of the limits.
        if (newLimits || !previous->texture != !batch.texture) useShader(batch, list.designSize);
        if (batch.texture) bind(*batch.texture, list.samplesNearest(firstQuad, batch, viewport));
        enable(GL_BLEND, !batch.opaque);
        drawQuads(firstQuad, batch.quads);
        firstQuad += batch.quads;
        previous = &batch;
    }
}

void GLContext::clear(bool fillsWindow) {
    const bool paintedOver = m_frame.coversFrame && fillsWindow;
    // Clearing obeys the scissor and the colour mask, and the last frame may have ended on a mask,
    // with colour writes off.
    glDisable(GL_SCISSOR_TEST);
    setStencil({});
    glClear((paintedOver ? 0 : GL_COLOR_BUFFER_BIT) |
            (m_frame.usesMasks ? GL_STENCIL_BUFFER_BIT : 0));
}

void GLContext::useShader(const Batch& batch, Size designSize) {
    // Erasing needs no alpha test, as the stencil test already limits it to pixels that the mask
    // raised.
    const bool testsAlpha = batch.limits.effect == Limits::Effect::WriteMask;
    m_shaders[batch.texture != nullptr][testsAlpha].use(
        {2 / designSize.width, 2 / designSize.height}, batch.limits.alphaThreshold);
}

void GLContext::bind(Texture& texture, bool nearest) {
    glBindTexture(GL_TEXTURE_2D, texture.m_handle);
    if (texture.m_samplesNearest == nearest) return;
    texture.m_samplesNearest = nearest;
    if (nearest) return setFilter(true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter(texture));
}

int GLContext::minifyingFilter(const Texture& texture) const {
    const bool mipmaps = texture.m_filter == Texture::Filter::Mipmaps && m_mipmapsAnySize;
    return mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
}

void GLContext::upload(Texture& texture) {
    Image& image = texture.m_image;
    const bool mipmaps = texture.m_filter == Texture::Filter::Mipmaps && m_mipmapsAnySize;
    glGenTextures(1, &texture.m_handle);
    glBindTexture(GL_TEXTURE_2D, texture.m_handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The magnifying filter is left at GL's default, which is linear, so `m_samplesNearest` starts
    // as false.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter(texture));
    texture.m_samplesNearest = false;
    texture.m_storedGrey = texture.m_grey;
    uploadLevels(image, texture.m_storedGrey, 0, mipmaps);
    // Assigning a new vector frees the memory, which `clear` would keep.
    image.pixels = std::vector<Pixel>();
}

void GLContext::handBack(Texture& texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // OpenGL ES 2 cannot read a texture directly, so it is attached to a framebuffer. Lightness
    // and alpha cannot be drawn into, so such a texture goes through an RGBA copy.
    if (texture.m_storedGrey) {
        texture.m_image = drawBack(texture);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               texture.m_handle, 0);
        texture.m_image = readPixels(texture.size());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    deleteTexture(texture);
}

Image GLContext::drawBack(const Texture& texture) {
    const Size size = texture.size();
    GLuint copy = 0;
    glGenTextures(1, &copy);
    glBindTexture(GL_TEXTURE_2D, copy);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GLsizei(size.width), GLsizei(size.height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy, 0);

    // Texel for pixel, in white, over nothing: the drawing is the texture itself.
    const Pixel white{255, 255, 255, 255};
    // Texel and position rise together, so the texture's first row lands at y = 0 and is read
    // first.
    const Vertex corners[] = {{{0, 0}, {0, 0}, white},
                              {{size.width, 0}, {1, 0}, white},
                              {{size.width, size.height}, {1, 1}, white},
                              {{0, size.height}, {0, 1}, white}};
    // This and the lines below overwrite the frame's vertices, viewport and other state;
    // `drawFrame` sets them again.
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
    glViewport(0, 0, GLsizei(size.width), GLsizei(size.height));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    setStencil({});
    m_shaders[true][false].use({2 / size.width, 2 / size.height}, 0);
    glBindTexture(GL_TEXTURE_2D, texture.m_handle);
    setFilter(true);
    drawQuads(0, 1);
    Image image = readPixels(size);
    glDeleteTextures(1, &copy);
    return image;
}

void GLContext::deleteTexture(Texture& texture) {
    glDeleteTextures(1, &texture.m_handle);
    texture.m_context = nullptr;
    // Without this the destructor would touch a texture that was discarded and may be gone.
    std::erase(m_textures, &texture);
}

}  // namespace engine
