#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

/// One finger, in world space.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 start;
};

enum class KeyCode { Other = 0, Back = 6 };

/// A node's handlers for input; any of them may be empty. Add it with `Node::addListener`.
class InputListener : public Object {
public:
    using TouchHandler = std::function<void(const Touch&)>;

    /// Returning true claims the touch, whose other phases then come here.
    std::function<bool(const Touch&)> onTouchBegan;
    TouchHandler onTouchMoved;
    TouchHandler onTouchEnded;
    TouchHandler onTouchCancelled;
    /// Returning true keeps the key from the listeners beneath.
    std::function<bool(KeyCode)> onKeyReleased;
    /// Notches are positive away from the user. Returning true keeps them from those beneath.
    std::function<bool(Vec2 location, float notches)> onWheel;

    /// Whether a claimed touch is kept from the listeners beneath.
    bool swallows = true;
    /// Whether it is still asked about a touch that a descendant of its node swallowed, as a
    /// list must be.
    bool watchesDescendants = false;
};

}  // namespace engine
