/*
 * Turns a property list into named frames of one texture. `load` reads the list, takes the picture
 * from the texture cache and has `cut` make the frames, each of which must first pass
 * `describesPart`. A single bad entry rejects the whole sheet, so a sheet is either complete or
 * absent.
 */
#include "engine/render/SpriteSheet.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

constexpr double kGreatestDensity = 16;

// The fallback of -1 lies outside every range that `describesPart` accepts, so a value that is
// missing needs no test of its own.
double numberOf(const PropertyMap& entry, const char* key) {
    return property(entry, key).asNumber(-1);
}

double densityOf(const PropertyMap& entry) {
    // Only an absent density means 1. One that is present but is not a number becomes -1, and the
    // frame counts as damaged.
    return entry.contains("density") ? numberOf(entry, "density") : 1;
}

/// Null for an entry that does not describe a part of the texture.
Ref<SpriteFrame> readFrame(const std::string& name, const PropertyMap& entry, Texture& texture) {
    if (!SpriteSheet::describesPart(entry, texture.size())) return nullptr;
    const auto number = [&](const char* key) { return float(numberOf(entry, key)); };
    // Not autoreleased, so that unloading the sheet lets go of the texture at once.
    return new SpriteFrame(name, &texture,
                           {number("x"), number("y"), number("width"), number("height")},
                           float(densityOf(entry)));
}

std::optional<SpriteSheet> cut(const std::string& path, const PropertyMap& entries,
                               Texture& texture) {
    SpriteSheet sheet{files::fullPath(path)};
    for (const auto& [name, entry] : entries) {
        Ref<SpriteFrame> frame = readFrame(name, entry.asMap(), texture);
        if (!frame) {
            log::warning("The sheet %s has a damaged frame, %s", path.c_str(), name.c_str());
            // The frames made so far go with `sheet`, and their references to the texture with
            // them. `load` relies on this when it looks at the reference count.
            return {};
        }
        sheet.frames.emplace(name, std::move(frame));
    }
    return sheet;
}

}  // namespace

bool SpriteSheet::describesPart(const PropertyMap& entry, Size picture) {
    const double x = numberOf(entry, "x"), y = numberOf(entry, "y");
    const double width = numberOf(entry, "width"), height = numberOf(entry, "height");
    const double density = densityOf(entry);
    // Each condition is one that must hold, so a NaN fails as well. In a picture 64 pixels wide, x
    // 60 with width 4 fits exactly, and width 5 is refused.
    return x >= 0 && y >= 0 && width >= 1 && height >= 1 && x + width <= picture.width &&
           y + height <= picture.height && density >= 1 / kGreatestDensity &&
           density <= kGreatestDensity;
}

std::optional<SpriteSheet> SpriteSheet::load(const std::string& path) {
    const auto list = readPropertyList(path);
    if (!list) return {};
    const std::string image = property(*list, "image").asText();
    const PropertyMap& entries = property(*list, "frames").asMap();
    if (image.empty() || entries.empty()) {
        log::warning("The sheet %s lacks its image or its frames", path.c_str());
        return {};
    }
    // The picture is looked for beside the list: a list at art/ui.plist that names ui.png leads to
    // art/ui.png.
    const std::string imagePath =
        std::filesystem::path(files::fullPath(path)).replace_filename(image);
    Texture* texture = textures().load(imagePath);
    if (!texture) return {};
    auto sheet = cut(path, entries, *texture);
    // With the failed frames gone, a count of 1 means that the cache alone holds the texture, so
    // it is dropped. One that something else still uses stays.
    if (!sheet && texture->referenceCount() == 1) textures().remove(imagePath);
    return sheet;
}

}  // namespace engine
