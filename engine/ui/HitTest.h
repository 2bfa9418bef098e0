#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Whether a point in world space is inside every ancestor that clips the node.
bool isUnclippedAt(const Node& node, Vec2 world);

/// Whether a point in world space lies on a node that is shown, and inside every ancestor that
/// clips it.
bool isSeenAt(const Node& node, Vec2 world);

}  // namespace engine
