/*
 * Tests a world point against a node and the clipping ancestors above it. The walk starts at the
 * parent, so a node's own clipping does not count.
 */
#include "engine/ui/HitTest.h"

namespace engine {

bool isUnclippedAt(const Node& node, Vec2 world) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->clipsChildren() && !ancestor->containsWorldPoint(world)) return false;
    }
    return true;
}

bool isSeenAt(const Node& node, Vec2 world) {
    return node.isShown() && node.containsWorldPoint(world) && isUnclippedAt(node, world);
}

}  // namespace engine
