#pragma once

#include <future>
#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// The textures that were loaded from files, under their full paths; a name is resolved through
/// the search paths. A reference count of 1 means that only the cache holds a texture.
class TextureCache {
public:
    /// Null, with a warning, for a missing or damaged file.
    Texture* load(const std::string& path, Texture::Filter filter = Texture::Filter::Linear);
    /// Starts decoding, on another thread, a file that `load` is about to be asked for.
    void prefetch(const std::string& path);
    Texture* find(const std::string& path) const;
    /// The path that a texture was loaded from; empty for one that was not.
    std::string pathOf(const Texture& texture) const;
    void remove(const std::string& path);

    std::size_t count() const { return m_textures.size(); }
    /// A line for each texture, with its size and reference count.
    std::string describe() const;

private:
    std::map<std::string, Ref<Texture>> m_textures;
    std::map<std::string, std::future<std::optional<Image>>> m_prefetched;
};

TextureCache& textures();

}  // namespace engine
