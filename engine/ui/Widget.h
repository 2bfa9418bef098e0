#pragma once

#include <functional>
#include <optional>

#include "engine/input/InputListener.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that can be pressed, anchored at its middle, whose opacity reaches its children. It
/// takes one finger at a time, and none while it is hidden or outside a clipping ancestor.
class Widget : public Node {
public:
    /// A touch that is lifted outside the widget, or that the widget leaves the scene under, is
    /// `Cancelled`.
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    using TouchCallback = std::function<void(Widget*, TouchPhase)>;
    using ClickCallback = std::function<void(Widget*)>;

    Widget();

    /// Off at first.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    /// On at first.
    void setSwallowsTouches(bool swallows) { m_listener->swallows = swallows; }
    /// Either of these replaces the widget's one callback.
    void setTouchCallback(TouchCallback callback) { m_callback = std::move(callback); }
    void setClickCallback(ClickCallback callback);

protected:
    /// Whether a finger is down on it and has not left it.
    bool isPressed() const { return m_pressed; }

    void onExit() override;

private:
    bool accepts(const Touch& touch) const;
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void finishTouch(TouchPhase phase);
    void report(TouchPhase phase);

    InputListener* m_listener;
    TouchCallback m_callback;
    std::optional<int> m_finger;
    bool m_touchEnabled = false;
    bool m_pressed = false;
};

}  // namespace engine
