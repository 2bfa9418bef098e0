#pragma once

#include <memory>

namespace engine {

class Node;

/// A change of a node over time. A motion can be started again after it has ended.
class Motion {
public:
    virtual ~Motion() = default;

    virtual void start(Node& node) = 0;
    /// Returns the part of `seconds` that is left over once the motion has ended, and a
    /// negative number while it goes on.
    virtual float advance(Node& node, float seconds) = 0;

    static constexpr float kGoesOn = -1;
};

/// What the functions of Actions.h make and `Node::run` takes.
using Action = std::unique_ptr<Motion>;

}  // namespace engine
