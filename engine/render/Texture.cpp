/*
 * Holds a picture with premultiplied colours until a context takes its pixels, and measures how
 * far parts of it are opaque or even. New pixels, from the constructor or from `write`, pass
 * through `premultiply`, which can clear the opaque and grey flags but never sets them again. The
 * insets are read from the pixels in memory, so they have to be asked for before the upload.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/GLContext.h"

namespace engine {
namespace {

bool isWhole(const Image& image) {
    // The cast comes before the multiplication, so a large width times height does not overflow an
    // int.
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * image.height;
}

std::uint8_t times(int value, int alpha) {
    // Adding 127 rounds to the nearest value: 10 at alpha 200 is 7.84 and gives 8, where plain
    // division would give 7.
    return static_cast<std::uint8_t>((value * alpha + 127) / 255);
}

/// The least inset from both ends of a line within which all of its pixels are alike: half its
/// length when even its middle two differ.
int evenInsetOf(int length, const auto& pixelAt) {
    // Length 5 starts with both at 2, length 6 with 2 and 3. `low + high` stays `length - 1`, so
    // testing `low > 0` also keeps `high + 1` inside the line. The six pixels AABBBA give 2.
    int low = (length - 1) / 2;
    int high = length / 2;
    const Pixel middle = pixelAt(low);
    if (pixelAt(high) != middle) return high;
    while (low > 0 && pixelAt(low - 1) == middle && pixelAt(high + 1) == middle) {
        --low;
        ++high;
    }
    return low;
}

}  // namespace

Texture::Texture(Image image, Filter filter)
    : m_image(isWhole(image) ? std::move(image) : Image{}), m_filter(filter) {
    premultiply(m_image);
}

Texture::~Texture() {
    if (m_context) m_context->discard(*this);
}

std::optional<Size> Texture::opaqueInset(const Rect& pixels) const {
    // The flag outlasts the pixels, so a fully opaque texture can answer even after its upload.
    if (m_opaque) return Size{};
    if (m_context) return std::nullopt;
    // `right` and `bottom` are the last pixels inside the part, not the edges beyond them.
    const int left = int(pixels.x), right = int(pixels.right()) - 1;
    const int top = int(pixels.y), bottom = int(pixels.top()) - 1;
    const auto isOpaque = [this](int x, int y) { return m_image.at(x, y).a == 255; };

    // Outward from the middle: first up and down, then sideways as far as every row allows.
    int down = (bottom - top) / 2 + 1;
    // Starts one step past the middle, so a row whose middle is not opaque leaves it unchanged,
    // which the last line reports as no result.
    const int across = (right - left) / 2 + 1;
    const int middle = (left + right) / 2;
    while (down > 0 && isOpaque(middle, top + down - 1) && isOpaque(middle, bottom - down + 1))
        --down;
    if (top + down > bottom - down) return std::nullopt;
    int inset = 0;
    for (int y = top + down; y <= bottom - down; ++y) {
        // Each row starts from the middle again but stops at the inset of the rows before it, so
        // the inset can only grow.
        int x = across;
        while (x > inset && isOpaque(left + x - 1, y) && isOpaque(right - x + 1, y)) --x;
        inset = x;
    }
    return inset < across ? std::optional(Size{float(inset), float(down)}) : std::nullopt;
}

std::optional<Size> Texture::evenInset(const Rect& pixels) const {
    if (m_context) return std::nullopt;
    const int left = int(pixels.x), top = int(pixels.y);
    const int width = int(pixels.width), height = int(pixels.height);
    int across = 0, down = 0;
    // No inset exceeds half the width, so the search ends once that is reached: at 3 for a width
    // of 6. An empty part never enters the loop.
    for (int y = 0; y < height && 2 * across < width; ++y) {
        const auto row = [&](int x) { return m_image.at(left + x, top + y); };
        across = std::max(across, evenInsetOf(width, row));
    }
    for (int x = 0; x < width && 2 * down < height; ++x) {
        const auto column = [&](int y) { return m_image.at(left + x, top + y); };
        down = std::max(down, evenInsetOf(height, column));
    }
    return Size{float(across), float(down)};
}

void Texture::write(int x, int y, Image patch) {
    premultiply(patch);
    // Once a context has the pixels, the patch goes there; the copy below serves a texture whose
    // pixels are still in memory.
    if (m_context && m_context->write(*this, x, y, patch)) return;
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(&patch.at(0, row), patch.width, &m_image.at(x, y + row));
    }
}

void Texture::premultiply(Image& image) {
    for (Pixel& p : image.pixels) {
        m_grey = m_grey && p.r == p.g && p.g == p.b;
        if (p.a == 255) continue;
        p = {times(p.r, p.a), times(p.g, p.a), times(p.b, p.a), p.a};
        m_opaque = false;
    }
}

}  // namespace engine
