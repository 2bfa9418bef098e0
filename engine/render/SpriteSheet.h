#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"
#include "engine/storage/PropertyList.h"

namespace engine {

/// The frames that one property list cuts from one picture (see docs/assets.md).
struct SpriteSheet {
    std::string fullPath;
    std::unordered_map<std::string, Ref<SpriteFrame>> frames;

    /// Nothing, with one warning, when the list, its picture or any frame is missing or damaged.
    static std::optional<SpriteSheet> load(const std::string& path);
    /// Whether a frame's entry in the list describes a part of a picture of that size in pixels.
    static bool describesPart(const PropertyMap& entry, Size picture);
};

}  // namespace engine
