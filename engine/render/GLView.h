#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"

namespace engine {

class GLContext;

struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
    int samples = 0;
};

/// A resizable window with an OpenGL ES 2 context. It shows the whole design area, scaled
/// uniformly and centred.
class GLView : public Object {
public:
    /// For the views made afterwards.
    static void setContextAttributes(const ContextAttributes& attributes);

    /// Null, with the reason in `lastError`, when there is no display.
    static GLView* create(const std::string& title, Size frameSize);
    static std::string lastError();
    /// The part of the main display that a window may cover; empty when there is no display.
    static Size usableScreenSize();

    ~GLView() override;

    /// The drawable area, in pixels.
    Size frameSize() const;
    /// The frame's size at creation until it is set.
    Size designResolution() const { return m_designResolution; }
    /// Ignores a size without area.
    void setDesignResolution(Size size);
    /// In the window's own coordinates; on a dense display one of them is more than a pixel.
    Size sizeOnScreen() const;
    /// From window coordinates, whose origin is at the top left.
    Vec2 toDesign(Vec2 windowPoint) const;
    /// The pixels that the design area covers, from the bottom left.
    Rect viewport() const;

    void setTitle(const std::string& title);
    void setIcon(const Image& icon);
    /// Shows what was drawn. Like drawing, this goes on beside the caller.
    void present();
    /// Whether a frame is still being drawn or shown, so that the next would have to wait.
    bool isBusy() const;
    /// Returns when the last frame has been drawn.
    void finish() const;
    /// Reads back what was drawn, as an opaque picture.
    Image capture() const;

private:
    friend class Renderer;

    GLView(std::unique_ptr<GLContext> context, Size designResolution);

    std::unique_ptr<GLContext> m_context;
    Size m_designResolution;
};

}  // namespace engine
