#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// A node that can be pressed, anchored at its middle, whose opacity reaches its children. It
/// takes one finger at a time, and none while it is hidden or outside a clipping ancestor.
class Widget : public Node {
public:
    /// A touch that is lifted outside the widget is `Cancelled`.
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    using TouchCallback = std::function<void(Widget*, TouchPhase)>;
    using ClickCallback = std::function<void(Widget*)>;

    Widget();

    /// Off at first.
    bool isTouchEnabled() const;
    void setTouchEnabled(bool enabled);
    /// On at first.
    void setSwallowsTouches(bool swallows);
    /// Either of these replaces the widget's one callback.
    void setTouchCallback(TouchCallback callback);
    void setClickCallback(ClickCallback callback);
};

}  // namespace engine
