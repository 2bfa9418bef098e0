#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/GLView.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Owns the view and the running scene, and turns the host's ticks and events into game time.
class Director {
public:
    GLView* view() const { return m_view; }
    void setView(GLView* view) { m_view = view; }
    /// The design resolution; 720 by 1280 while there is no view.
    Size windowSize() const;

    float tickSeconds() const { return m_tickSeconds; }
    void setTickSeconds(float seconds) { m_tickSeconds = seconds; }
    std::uint64_t tickCount() const { return m_ticks; }

    void setShowsStatistics(bool shows);

    Scene* runningScene() const { return m_scene; }
    /// Takes effect once the current tick or event has been handled; of several calls the last one
    /// holds.
    void replaceScene(Scene* scene);

    /// A scene of the host's that is drawn above the game's and asked first for input.
    Scene* overlay();

    /// While the loop is stopped, ticks do nothing and sound is paused.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }

    /// Asks the host to end the program.
    void end(int exitStatus = 0) { m_exitStatus = exitStatus; }
    bool hasEnded() const { return m_exitStatus.has_value(); }
    int exitStatus() const { return m_exitStatus.value_or(0); }

    /// One step of game time: queued work, actions, timers, then a pending change of scene.
    void tick();
    /// Runs the handler of an event as one unit, as a tick is: what it stored is committed
    /// together and what it autoreleased is let go.
    void handleEvent(const std::function<void()>& handler);
    /// Draws the scene into the view; presenting it is the host's business.
    void draw();

    /// Leaves the scene and lets go of the view; the host calls this before it exits.
    void shutDown();

private:
    void switchScene();

    Ref<GLView> m_view;
    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
    Ref<Scene> m_overlay;
    Ref<Node> m_statistics;
    float m_tickSeconds = 1.0f / 60;
    std::uint64_t m_ticks = 0;
    bool m_animating = true;
    bool m_handlingEvent = false;
    std::optional<int> m_exitStatus;
};

Director& director();

/// Short for `director().windowSize()`.
Size windowSize();

}  // namespace engine
