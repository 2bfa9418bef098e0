#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/WorkerThread.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShaderProgram.h"

struct SDL_Window;

namespace engine {

/// A window's GL context and all that lives in it: the shaders, the buffers and the textures that
/// it has drawn. Only the render module uses it. GL is called on a thread of the context's own, so
/// that no touch waits behind drawing or for the display; `draw` and `present` return at once.
class GLContext {
public:
    /// Takes over the window. Null, with the reason in SDL's error, when GL cannot draw in it.
    static std::unique_ptr<GLContext> create(SDL_Window* window);
    /// Hands the textures their pixels back, so that they can be drawn in another view.
    ~GLContext();

    SDL_Window* window() const { return m_window; }
    /// In pixels.
    Size frameSize() const;

    /// Takes the list and leaves the one before it in its place.
    void draw(DrawList& list, const Rect& viewport);
    void present();
    bool isBusy() { return !m_thread.isIdle(); }
    void finish();
    /// Rows come bottom first.
    Image readFrame();
    /// Changes part of a texture that it holds. False when it has handed the texture back instead,
    /// since the patch has colours that the texture is not kept in.
    bool write(Texture& texture, int x, int y, const Image& patch);
    /// Frees what a texture holds here.
    void discard(Texture& texture);

private:
    explicit GLContext(SDL_Window* window) : m_window(window) {}

    void adopt(Texture& texture);

    // On the context's thread.
    bool setUp();
    void drawFrame(const Rect& viewport, bool fillsWindow);
    void clear(bool fillsWindow);
    void upload(Texture& texture);
    /// For the quads to come: `nearest` when each of their pixels lies on a texel.
    void bind(Texture& texture, bool nearest);
    int minifyingFilter(const Texture& texture) const;
    void handBack(Texture& texture);
    /// The pixels of a texture kept in two channels, which GL cannot read directly.
    Image drawBack(const Texture& texture);
    void deleteTexture(Texture& texture);
    void useShader(const Batch& batch, Size designSize);

    SDL_Window* m_window;
    void* m_handle = nullptr;
    /// By whether they are textured, then by whether they test alpha.
    std::array<std::array<ShaderProgram, 2>, 2> m_shaders;
    std::vector<Texture*> m_textures;
    bool m_mipmapsAnySize = false;
    DrawList m_frame;
    WorkerThread m_thread;
};

}  // namespace engine
