/*
 * Shares one texture among all who ask for the same file. `load` looks first among the finished
 * textures, then among the pictures that `prefetch` had decoded, and only then decodes the file
 * itself. Paths go through `keyOf`, so different spellings that resolve to one full path meet in
 * one entry.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// A file that was deleted after loading is still known by its full path.
std::string keyOf(const std::string& path) {
    const std::string fullPath = files::fullPath(path);
    return fullPath.empty() ? path : fullPath;
}

}  // namespace

Texture* TextureCache::load(const std::string& path, Texture::Filter filter) {
    if (Texture* texture = find(path)) return texture;
    // Extracting removes the entry whatever the outcome, so after a failed decode the next `load`
    // reads the file afresh.
    auto prefetched = m_prefetched.extract(keyOf(path));
    // `get` waits if the other thread is still decoding, and rethrows what it threw.
    auto image = prefetched ? prefetched.mapped().get() : Image::load(path);
    if (!image) return nullptr;
    // Not autoreleased, so that its reference count tells at once who holds it.
    return m_textures[keyOf(path)] = new Texture(std::move(*image), filter);
}

void TextureCache::prefetch(const std::string& path) {
    // A decode already under way must not be replaced: giving up a future from std::async blocks
    // until its task ends.
    if (!files::exists(path) || find(path) || m_prefetched.contains(keyOf(path))) return;
    m_prefetched[keyOf(path)] = std::async(std::launch::async, Image::load, path);
}

Texture* TextureCache::find(const std::string& path) const {
    const auto found = m_textures.find(keyOf(path));
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::remove(const std::string& path) {
    // Only the cache's reference goes. Others keep their texture, and a later `load` makes a
    // second one.
    m_textures.erase(keyOf(path));
}

std::string TextureCache::pathOf(const Texture& texture) const {
    for (const auto& [path, held] : m_textures) {
        if (held.get() == &texture) return path;
    }
    return {};
}

std::string TextureCache::describe() const {
    std::string lines;
    for (const auto& [path, texture] : m_textures) {
        lines += format("%s: %.0f x %.0f, reference count %d\n", path.c_str(),
                        texture->size().width, texture->size().height, texture->referenceCount());
    }
    return lines;
}

TextureCache& textures() {
    static auto* instance = new TextureCache;
    return *instance;
}

}  // namespace engine
