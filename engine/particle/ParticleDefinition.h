#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/storage/PropertyList.h"

namespace engine {

/// A value that each particle picks evenly from `mean - spread` to `mean + spread`.
struct Varying {
    float mean = 0;
    float spread = 0;
};

/// How a particle system emits, moves and draws; docs/assets.md explains each key.
struct ParticleDefinition {
    /// No number of a definition is bigger, so that sums of them stay finite.
    static constexpr float kLargestNumber = 1e6f;

    std::size_t capacity = 100;
    float duration = -1;
    float rate = 100;
    float warmUp = 0;
    Varying life{1};
    Varying x;
    Varying y;
    Varying angle{90};
    Varying speed;
    Vec2 gravity;
    float drag = 0;
    Varying size{32};
    float endScale = 1;
    Varying rotation;
    Varying spin;
    std::vector<Color> colors{Color{}};
    float opacity = 1;
    float fadeIn = 0;
    float fadeOut = 1;
    bool additive = false;
    bool trails = false;

    /// Nothing, with a warning that names `source`, when a value has the wrong type or range.
    static std::optional<ParticleDefinition> read(const PropertyMap& map,
                                                  const std::string& source);
};

}  // namespace engine
