#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The frame rate, draw calls and vertices of the frames before, in the bottom left corner.
/// The director draws it last; it needs no assets and does not have to be running.
class FrameStatistics : public Node {};

}  // namespace engine
