#include "engine/render/Texture.h"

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
    for (Pixel& p : m_image.pixels) {
        if (p.a == 255) continue;
        p = {times(p.r, p.a), times(p.g, p.a), times(p.b, p.a), p.a};
        m_opaque = false;
    }
}

Texture::~Texture() {
    if (m_context) m_context->discard(*this);
}

}  // namespace engine
