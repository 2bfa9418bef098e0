#pragma once

#include "bench/floor/SceneFloor.h"

namespace bench {

/// What the running scene puts on the screen now, for the floor to draw again.
FrameScene sceneOfFrame();

}  // namespace bench
