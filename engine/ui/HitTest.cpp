#include "engine/ui/HitTest.h"

namespace engine {

bool isSeenAt(const Node& node, Vec2 world) {
    if (!node.isShown() || !node.containsWorldPoint(world)) return false;
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->clipsChildren() && !ancestor->containsWorldPoint(world)) return false;
    }
    return true;
}

}  // namespace engine
