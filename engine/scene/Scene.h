#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of what is on the screen; the director runs one at a time.
class Scene : public Layer {};

}  // namespace engine
