/*
 * Opens a window with an OpenGL ES 2 context and converts between window coordinates, frame pixels
 * and design units. Creation checks the size, starts SDL's video and then tries framebuffer
 * formats from the requested one down to whatever there is; a failure leaves its reason in a
 * string shared by the whole process and returns null. The requested format is shared in the same
 * way, so it has to be set before a view is created. Drawing, presenting and reading back go
 * through the GLContext that the view owns.
 */
#include "engine/render/GLView.h"

#include <SDL.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/render/GLContext.h"

namespace engine {
namespace {

constexpr float kLargestFrameSide = 8192;
// The members left out keep their defaults, so this still asks for an 8-bit stencil buffer.
constexpr ContextAttributes kModestAttributes{.red = 5, .green = 6, .blue = 5, .alpha = 0};
/// Without a stencil buffer a mask is as good as its bounding box.
constexpr ContextAttributes kAnyAttributes{0, 0, 0, 0, 0, 0, 0};

ContextAttributes requestedAttributes;
// A later success does not clear it, so it tells something only right after a null from `create`.
std::string lastFailure;

// NaN fails each comparison and is refused, so the casts to int in `openWindow` stay in range.
bool isFrameSize(Size size) {
    return size.width >= 1 && size.width <= kLargestFrameSide && size.height >= 1 &&
           size.height <= kLargestFrameSide;
}

void chooseVideoDriver() {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // An empty value counts as unset. It is also why the hint needs the override priority: SDL
    // lets an environment variable, even an empty one, outrank a weaker hint.
    if (!chosen || !*chosen) {
        // Left to itself, SDL would settle for a window that nobody can see.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_OVERRIDE);
    } else if (std::string_view(chosen) == "offscreen") {
        // No event loop would see the quit events that SDL makes of signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
}

/// Software GL rasterises on a thread for each core that the process may use. One core is left to
/// the game's thread and the audio device's, so that a touch is heard without waiting for a frame.
void leaveACoreToTheGame() {
    // The affinity mask counts the cores that the process is allowed, not those installed: 8 give
    // 7 rasterisers, and 1 still gives 1. When the call fails, the driver keeps its own default.
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return;
    const int rasterisers = std::max(CPU_COUNT(&cores) - 1, 1);
    // The last argument keeps a value that the user has already set.
    setenv("LP_NUM_THREADS", std::to_string(rasterisers).c_str(), false);
}

/// Video and the GL driver stay loaded for the rest of the process: an unloaded driver leaks.
bool startVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // Both steps must come before the subsystem starts: SDL picks its driver from the hint at that
    // moment.
    chooseVideoDriver();
    leaveACoreToTheGame();
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// SDL keeps these for the whole process and reads them when a window is created. Each attempt sets
// all of them, so nothing lingers from the one before.
void request(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

std::unique_ptr<GLContext> openWindow(const std::string& title, Size size) {
    for (const auto& attributes : {requestedAttributes, kModestAttributes, kAnyAttributes}) {
        request(attributes);
        // Holds a reference to the GL library beyond the one that each window takes, so destroying
        // a window between attempts does not unload it.
        if (SDL_GL_LoadLibrary(nullptr) != 0) break;
        SDL_Window* window = SDL_CreateWindow(
            title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
            int(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        // A null window or a null context both lead on to the next, less demanding format.
        if (auto context = window ? GLContext::create(window) : nullptr) return context;
    }
    return nullptr;
}

GLView* fail(std::string reason) {
    lastFailure = std::move(reason);
    return nullptr;
}

// Call it straight after the SDL call that failed, since SDL keeps only its latest error.
GLView* failInSdl(const std::string& what) {
    return fail(what + " (" + SDL_GetError() + ")");
}

}  // namespace

void GLView::setContextAttributes(const ContextAttributes& attributes) {
    requestedAttributes = attributes;
}

GLView* GLView::create(const std::string& title, Size frameSize) {
    if (!isFrameSize(frameSize)) return fail("the window's size is out of range");
    if (!startVideo()) return failInSdl("there is no display");
    auto context = openWindow(title, frameSize);
    if (!context) return failInSdl("OpenGL ES 2 is not available");
    // The requested size becomes the design area. A dense display may give the frame more pixels
    // than that, which `viewport` makes up for by scaling.
    auto* view = new GLView(std::move(context), frameSize);
    autorelease(view);
    return view;
}

std::string GLView::lastError() {
    return lastFailure;
}

Size GLView::usableScreenSize() {
    SDL_Rect bounds{};
    // Video starts on demand, so the size can be asked for before there is a view.
    if (!startVideo() || SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {};
    return {float(bounds.w), float(bounds.h)};
}

GLView::GLView(std::unique_ptr<GLContext> context, Size designResolution)
    : m_context(std::move(context)), m_designResolution(designResolution) {}

// Defined here because the header only declares GLContext, and deleting it needs the whole type.
GLView::~GLView() = default;

Size GLView::frameSize() const {
    return m_context->frameSize();
}

void GLView::setDesignResolution(Size size) {
    // `viewport` and `toDesign` divide by these sides or by what follows from them. NaN is refused
    // too.
    if (size.width > 0 && size.height > 0) m_designResolution = size;
}

Rect GLView::viewport() const {
    const Size frame = frameSize();
    // The smaller ratio lets the whole design fit. An 800 by 600 design in a 1920 by 1080 frame
    // scales by min(2.4, 1.8) to 1440 by 1080, with bars 240 wide at the left and right.
    const Size shown = m_designResolution * std::min(frame.width / m_designResolution.width,
                                                     frame.height / m_designResolution.height);
    // At least one pixel each way, so that `toDesign` never divides by zero; whole numbers keep
    // the edges on pixel boundaries.
    const float width = std::max(1.0f, std::round(shown.width));
    const float height = std::max(1.0f, std::round(shown.height));
    return {std::floor((frame.width - width) / 2), std::floor((frame.height - height) / 2), width,
            height};
}

Size GLView::sizeOnScreen() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_context->window(), &width, &height);
    return {float(width), float(height)};
}

Vec2 GLView::toDesign(Vec2 windowPoint) const {
    const auto [width, height] = sizeOnScreen();
    // With that frame in a 960 by 540 window, the point (300, 135) is pixel (600, 810), a quarter
    // across the viewport and three quarters up, so (200, 450) in the design. Points on the bars
    // are not clamped and fall outside the design area.
    const Vec2 pixel = frameSize().at({windowPoint.x / width, 1 - windowPoint.y / height});
    const Rect shown = viewport();
    return m_designResolution.at(
        {(pixel.x - shown.x) / shown.width, (pixel.y - shown.y) / shown.height});
}

void GLView::setTitle(const std::string& title) {
    SDL_SetWindowTitle(m_context->window(), title.c_str());
}

void GLView::setIcon(const Image& icon) {
    // The surface borrows the icon's pixels, which SDL only reads. SDL_SetWindowIcon makes its own
    // copy, so the surface can go at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height, 32,
        icon.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_context->window(), surface);
    SDL_FreeSurface(surface);
}

void GLView::present() {
    m_context->present();
}

bool GLView::isBusy() const {
    return m_context->isBusy();
}

void GLView::finish() const {
    m_context->finish();
}

Image GLView::capture() const {
    Image image = m_context->readFrame();
    // Turns the bottom-first rows the right way up in place. Of three rows, the first and last
    // swap and the middle one stays; an empty image skips the loop.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&image.at(0, top), &image.at(0, top + 1), &image.at(0, bottom));
    }
    // Blending leaves arbitrary alpha in the frame, which would make the picture see-through.
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

}  // namespace engine
