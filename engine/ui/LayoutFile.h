#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

/// Layout files: node trees and timelines in JSON (see docs/assets.md). A missing or damaged
/// file gives a warning and null.
namespace engine::layout {

/// Loads the sheets that the layout lists and builds its nodes.
Node* load(const std::string& path);
/// The same, with a root that has a size taking `size` instead.
Node* loadFitted(const std::string& path, Size size);

/// An action that plays a timeline on the node that runs it and its descendants, and calls
/// `onLastFrame` each time it gets there.
Action timeline(const std::string& path, const std::string& name, bool loop,
                std::function<void()> onLastFrame = {});

}  // namespace engine::layout
