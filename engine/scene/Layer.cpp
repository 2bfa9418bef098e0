/*
 * Copies the window's size into the node once, during construction.
 */
#include "engine/scene/Layer.h"

#include "engine/app/Director.h"

namespace engine {

Layer::Layer() {
    Node::setSize(windowSize());
}

}  // namespace engine
