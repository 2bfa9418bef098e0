#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/GLContext.h"

namespace engine {
namespace {

bool isWhole(const Image& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * image.height;
}

std::uint8_t times(int value, int alpha) {
    return static_cast<std::uint8_t>((value * alpha + 127) / 255);
}

}  // namespace

Texture::Texture(Image image, Filter filter)
    : m_image(isWhole(image) ? std::move(image) : Image{}), m_filter(filter) {
    premultiply(m_image);
}

Texture::~Texture() {
    if (m_context) m_context->discard(*this);
}

void Texture::write(int x, int y, Image patch) {
    premultiply(patch);
    if (m_context) return m_context->write(*this, x, y, patch);
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(&patch.at(0, row), patch.width, &m_image.at(x, y + row));
    }
}

void Texture::premultiply(Image& image) {
    for (Pixel& p : image.pixels) {
        if (p.a == 255) continue;
        p = {times(p.r, p.a), times(p.g, p.a), times(p.b, p.a), p.a};
        m_opaque = false;
    }
}

}  // namespace engine
