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
    explicit WindowLoop(Host& host);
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
    engine::TickPacer m_pacer;
    /// A frame waits while the view is busy with the one before; events and ticks do not.
    bool m_isFrameDue = false;
};

}  // namespace desktop
