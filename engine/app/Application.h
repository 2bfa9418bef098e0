#pragma once

namespace engine {

/// What a game supplies to its host: the host calls these handlers on the engine thread.
class Application {
public:
    Application();
    virtual ~Application();

    /// The application object that was constructed last, or null.
    static Application* current();

    /// Called once; false ends the program.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    /// Called before the GL surface is made, to call `GLView::setContextAttributes`.
    virtual void requestContextAttributes() = 0;
};

}  // namespace engine
