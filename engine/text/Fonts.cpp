/*
 * Loads fonts on first request and hands out plain pointers, while the caches here go on owning
 * the fonts.
 */
#include "engine/text/Fonts.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/text/SystemFont.h"

namespace engine::fonts {
namespace {

/// Each caller's loader is a type of its own, and so has a cache of its own.
template <class Loader>
auto* cached(const std::string& file, const std::string& variant, Loader load) {
    static std::unordered_map<std::string, decltype(load())> loaded;
    auto& font = loaded[files::fullPath(file) + variant];
    // A failed load leaves null in the map, so the next request for that file tries again.
    if (!font) font = load();
    return font.get();
}

}  // namespace

BitmapFont* bitmap(const std::string& file) {
    return cached(file, "", [&] { return BitmapFont::fromFile(file); });
}

Font* system(const std::string& file) {
    return cached(file, "", [&] { return SystemFont::fromFile(file); });
}

Font* characterMap(const std::string& image, Size glyphSize, char first) {
    // Where char is signed, '\xE9' would give -23; this way it gives 233.
    const auto code = static_cast<unsigned char>(first);
    // The same image cut in another way is another font.
    return cached(image, format(" %gx%g %d", glyphSize.width, glyphSize.height, code),
                  [&] { return BitmapFont::fromGrid(image, glyphSize, code); });
}

}  // namespace engine::fonts
