#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// Packs glyph pictures into a few large textures, so that labels are drawn together.
class GlyphAtlas {
public:
    /// Clear pixels on each side of a picture, which let its edges be filtered.
    static constexpr int kMargin = 1;

    struct Place {
        /// Null for an empty picture, and for one that no page can hold.
        Texture* page = nullptr;
        /// With the margin.
        Rect pixels;
    };

    Place add(const Image& picture);

private:
    void makeRoom(int width, int height);

    std::vector<Ref<Texture>> m_pages;
    // Pictures stand side by side on a shelf, which is as high as the highest of them.
    int m_shelfTop = 0;
    int m_shelfBottom = 0;
    int m_shelfEnd = 0;
};

}  // namespace engine
