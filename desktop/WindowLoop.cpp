/*
 * Drives the game by the clock: runFrame sleeps on the event queue until the pacer's next tick,
 * runs the ticks that are due, then shows a frame if the view is free. Events are handled between
 * the waits, so their effects are in place before the next tick. m_isFrameDue ties the parts
 * together: ticks, exposure and resizing set it, and showDueFrame clears it just before it draws,
 * so several ticks may share one frame.
 */
#include "desktop/WindowLoop.h"

#include <SDL.h>

#include "engine/app/Director.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"

using namespace engine;

namespace desktop {
namespace {

// Cannot clash with a real finger, since handleFinger makes its ids non-negative.
constexpr int kMouseFinger = -1;

Vec2 pointAt(int x, int y) {
    return director().view()->toDesign({static_cast<float>(x), static_cast<float>(y)});
}

void handleButton(const SDL_MouseButtonEvent& event) {
    // SDL repeats a finger as a mouse; the finger's own events are enough.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 point = pointAt(event.x, event.y);
    // A release is passed on wherever it happens, so that a touch begun inside the window also
    // ends when the button is let go outside. Only a press has to lie within.
    if (event.state == SDL_RELEASED) return input().touchUp(kMouseFinger, point);
    if (Rect::of(windowSize()).contains(point)) input().touchDown(kMouseFinger, point);
}

void handleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but they move the pointer.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const GLView& view = *director().view();
    // SDL gives a finger's place as a fraction from 0 to 1, unlike the mouse's pixels, so it is
    // scaled by the view's size first.
    const Vec2 point = view.toDesign(view.sizeOnScreen().at({event.x, event.y}));
    // Keeps the low 31 bits of SDL's 64-bit id: 0x100000005 becomes 5, and the sign bit is never
    // set.
    const int id = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    if (event.type == SDL_FINGERMOTION) return input().touchMove(id, point);
    if (event.type == SDL_FINGERUP) return input().touchUp(id, point);
    if (Rect::of(windowSize()).contains(point)) input().touchDown(id, point);
}

// Made on first use and kept until the program exits, so it outlives the loop as the constructor
// demands.
WindowLoop::Devices& theRealDevices() {
    static WindowLoop::Devices devices;
    return devices;
}

}  // namespace

TickPacer::Clock::time_point WindowLoop::Devices::now() const {
    return TickPacer::Clock::now();
}

bool WindowLoop::Devices::waitForEvent(SDL_Event& event, int milliseconds) {
    return SDL_WaitEventTimeout(&event, milliseconds) != 0;
}

bool WindowLoop::Devices::isBusy() const {
    return director().view()->isBusy();
}

void WindowLoop::Devices::showFrame() {
    director().draw();
    director().view()->present();
}

WindowLoop::WindowLoop(Host& host) : WindowLoop(host, theRealDevices()) {}

WindowLoop::WindowLoop(Host& host, Devices& devices)
    : m_host(host), m_devices(devices), m_pacer(director().tickSeconds()) {
    if (const auto icon = Image::load("window_icon.png")) director().view()->setIcon(*icon);
    mixer().openDevice();
}

WindowLoop::~WindowLoop() {
    mixer().closeDevice();
}

void WindowLoop::runFrame() {
    waitForTick();
    const int ticks = m_pacer.takeDueTicks(m_devices.now());
    // More than one tick may be due after a slow frame. The check in the condition stops the rest
    // as soon as one of them ends the game.
    for (int i = 0; i < ticks && !director().hasEnded(); ++i) director().tick();
    if (ticks > 0) m_isFrameDue = true;
    showDueFrame();
}

// When the view is busy the flag stays set, and waitForTick tries again after each wait.
void WindowLoop::showDueFrame() {
    if (!m_isFrameDue || director().hasEnded() || m_devices.isBusy()) return;
    m_isFrameDue = false;
    m_devices.showFrame();
}

// Returns only when a wait brought no event and the tick is due, so waiting events are handled
// before the tick. In the background it does not return for a tick at all, which pauses the game
// while events are still handled.
void WindowLoop::waitForTick() {
    SDL_Event event;
    while (!director().hasEnded()) {
        if (m_devices.waitForEvent(event, millisecondsToWait())) {
            handle(event);
        } else if (!m_host.isInBackground() && m_devices.now() >= m_pacer.nextTick()) {
            return;
        }
        showDueFrame();
    }
}

int WindowLoop::millisecondsToWait() const {
    constexpr int kIdle = 250;
    // A busy view sends no event when it is done, and its thread may read ours from the display.
    const int longest = m_isFrameDue || m_devices.isBusy() ? 1 : kIdle;
    if (m_host.isInBackground()) return longest;
    const auto untilTick =
        std::chrono::ceil<std::chrono::milliseconds>(m_pacer.nextTick() - m_devices.now());
    // Rounded up so that the wait does not end just short of the tick: 3.2 ms becomes 4. An
    // overdue tick gives 0, which only polls, and with a frame due 16 ms is cut to 1.
    return static_cast<int>(std::clamp<std::int64_t>(untilTick.count(), 0, longest));
}

void WindowLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return director().end();
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_MOUSEMOTION:
            return input().touchMove(kMouseFinger, pointAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input().wheel(pointAt(event.wheel.mouseX, event.wheel.mouseY),
                                 event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        case SDL_KEYUP:
            return input().keyUp(event.key.keysym.sym == SDLK_ESCAPE ? KeyCode::Back
                                                                     : KeyCode::Other);
        default: return;
    }
}

// Losing the focus and being minimized may both be reported for one action, so the host can be
// told the same thing twice. A focus gained while already in the foreground keeps the pacer, and
// with it the ticks that are due.
void WindowLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return m_host.enterBackground();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            // Time spent in the background is not caught up on, however short it was.
            if (m_host.isInBackground()) m_pacer = TickPacer(director().tickSeconds());
            return m_host.enterForeground();
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: m_isFrameDue = true; return;
        default: return;
    }
}

}  // namespace desktop
