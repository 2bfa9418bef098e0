#pragma once

#include "desktop/Host.h"
#include "engine/app/TickPacer.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace desktop {

/// Runs the game in its window by the real clock, handling each event as it arrives. The audio
/// device is open for as long as it lives.
class WindowLoop {
public:
    /// What the loop keeps time by and shows its frames on: the monotonic clock, SDL's event queue
    /// and the game's view. The benchmark puts a simulated display in their place.
    class Devices {
    public:
        virtual ~Devices() = default;

        virtual engine::TickPacer::Clock::time_point now() const;
        /// Waits at most `milliseconds` for an event; false when none came.
        virtual bool waitForEvent(SDL_Event& event, int milliseconds);
        /// Whether the frame before is still being drawn or shown.
        virtual bool isBusy() const;
        /// Draws the running scene and shows it.
        virtual void showFrame();
    };

    explicit WindowLoop(Host& host);
    /// Keeps to `devices`, which must outlive the loop.
    WindowLoop(Host& host, Devices& devices);
    ~WindowLoop();

    /// Waits for the next tick while handling events, then ticks and shows a frame.
    void runFrame();

private:
    void waitForTick();
    int millisecondsToWait() const;
    void showDueFrame();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);

    Host& m_host;
    Devices& m_devices;
    engine::TickPacer m_pacer;
    /// A frame waits while the view is busy with the one before; events and ticks do not.
    bool m_isFrameDue = false;
};

}  // namespace desktop
