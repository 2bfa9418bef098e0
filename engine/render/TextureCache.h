#pragma once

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
    Texture* find(const std::string& path) const;
    void remove(const std::string& path);

    std::size_t count() const { return m_textures.size(); }
    /// A line for each texture, with its size and reference count.
    std::string describe() const;

private:
    std::map<std::string, Ref<Texture>> m_textures;
};

TextureCache& textures();

}  // namespace engine
