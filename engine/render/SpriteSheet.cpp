#include "engine/render/SpriteSheet.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

constexpr double kGreatestDensity = 16;

/// Null for an entry that does not describe a part of the texture.
Ref<SpriteFrame> readFrame(const std::string& name, const PropertyMap& entry, Texture& texture) {
    const auto number = [&](const char* key) { return property(entry, key).asNumber(-1); };
    const double x = number("x"), y = number("y");
    const double width = number("width"), height = number("height");
    const double density = entry.contains("density") ? number("density") : 1;
    const bool sound = x >= 0 && y >= 0 && width >= 1 && height >= 1 &&
                       x + width <= texture.size().width && y + height <= texture.size().height &&
                       density >= 1 / kGreatestDensity && density <= kGreatestDensity;
    if (!sound) return nullptr;
    // Not autoreleased, so that unloading the sheet lets go of the texture at once.
    return new SpriteFrame(name, &texture, {float(x), float(y), float(width), float(height)},
                           float(density));
}

std::optional<SpriteSheet> cut(const std::string& path, const PropertyMap& entries,
                               Texture& texture) {
    SpriteSheet sheet{files::fullPath(path)};
    for (const auto& [name, entry] : entries) {
        Ref<SpriteFrame> frame = readFrame(name, entry.asMap(), texture);
        if (!frame) {
            log::warning("The sheet %s has a damaged frame, %s", path.c_str(), name.c_str());
            return {};
        }
        sheet.frames.emplace(name, std::move(frame));
    }
    return sheet;
}

}  // namespace

std::optional<SpriteSheet> SpriteSheet::load(const std::string& path) {
    const auto list = readPropertyList(path);
    if (!list) return {};
    const std::string image = property(*list, "image").asText();
    const PropertyMap& entries = property(*list, "frames").asMap();
    if (image.empty() || entries.empty()) {
        log::warning("The sheet %s lacks its image or its frames", path.c_str());
        return {};
    }
    const std::string imagePath =
        std::filesystem::path(files::fullPath(path)).replace_filename(image);
    Texture* texture = textures().load(imagePath);
    if (!texture) return {};
    auto sheet = cut(path, entries, *texture);
    if (!sheet && texture->referenceCount() == 1) textures().remove(imagePath);
    return sheet;
}

}  // namespace engine
