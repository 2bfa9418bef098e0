/*
 * Fills pages shelf by shelf, each from x 0 to the right; only the last page takes new pictures.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;

}  // namespace

GlyphAtlas::Place GlyphAtlas::add(const Image& picture) {
    const int width = picture.width + 2 * kMargin;
    const int height = picture.height + 2 * kMargin;
    if (picture.pixels.empty() || std::max(width, height) > kPageSide) return {};

    // Comes first, since it may move the shelf or open a page, and the place is read from both.
    makeRoom(width, height);
    const Rect pixels{static_cast<float>(m_shelfEnd), static_cast<float>(m_shelfTop),
                      static_cast<float>(width), static_cast<float>(height)};
    m_pages.back()->write(m_shelfEnd + kMargin, m_shelfTop + kMargin, picture);
    m_shelfEnd += width;
    m_shelfBottom = std::max(m_shelfBottom, m_shelfTop + height);
    return {m_pages.back(), pixels};
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (m_shelfEnd + width > kPageSide) {
        // A picture 30 wide at 1000 would end at 1030, past 1024, so it opens a new shelf.
        m_shelfTop = m_shelfBottom;
        m_shelfEnd = 0;
    }
    // Tested after the move, as the new shelf may lack the height.
    if (m_pages.empty() || m_shelfTop + height > kPageSide) {
        m_pages.emplace_back(make<Texture>(Image::filled(kPageSide, kPageSide)));
        m_shelfTop = m_shelfBottom = m_shelfEnd = 0;
    }
}

}  // namespace engine
