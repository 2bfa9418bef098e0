#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Ease.h"

namespace engine::layout {

enum class Property { X, Y, Scale, Rotation, Opacity };

struct Key {
    float time = 0;
    float value = 0;
    /// Leads up to this key.
    Ease ease = Ease::Linear;
};

/// The course of one property of one node: at least one key, in order of time.
struct Track {
    std::string node;
    Property property = Property::X;
    std::vector<Key> keys;
};

/// A named animation of a layout file.
struct Timeline {
    float duration = 0;
    std::vector<Track> tracks;
};

/// The timeline must outlive the action. A track whose node is not there is left out.
Action play(const Timeline& timeline, bool loop, std::function<void()> onLastFrame);

}  // namespace engine::layout
