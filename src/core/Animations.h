#pragma once

#include <functional>
#include <string>

#include "engine/action/Action.h"

/// The small animations that many screens share.

/// For a count that has changed: to `peak` and back to 1, 0.1 s each way.
engine::Action pulse(float peak);

/// From the node's present scale, overshooting to 1.3 and bouncing to rest at 1 in 0.45 s.
engine::Action popIn();

/// An idle loop that draws the eye: a wait, two swings between two scales, and a wait at rest.
struct Breath {
    float waitBefore = 0.5f;
    float low = 0.95f;
    float high = 1.1f;
    float rest = 1;
    float waitAfter = 1;
};

/// Goes on for ever.
engine::Action breathe(const Breath& breath = {});

/// For a sprite: the frames 0 to 3, 0.06 s each. Frames that are not loaded are skipped.
engine::Action openBox(const std::function<std::string(int frame)>& frameName);
