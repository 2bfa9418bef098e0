#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node with the window's size.
class Layer : public Node {
public:
    Layer();
};

}  // namespace engine
