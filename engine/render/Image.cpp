/*
 * Reads PNG files into straight-alpha RGBA pixels and writes them back with libpng's simplified
 * interface. `load` fetches the bytes, decodes them into an image made by `filled`, and turns any
 * failure into one warning and an empty result.
 */
#include "engine/render/Image.h"

#include <png.h>
#include <sys/mman.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Bringing a big picture's memory in, small page by small page, can cost more than decoding it.
void askForHugePages(void* block, std::size_t size) {
    constexpr std::size_t kHugePage = 2 << 20;
    // `std::align` moves the block up to a 2 MiB boundary and shrinks the size to match. It
    // returns null when no whole huge page fits, so small pictures are left alone.
    if (std::align(kHugePage, kHugePage, block, size)) madvise(block, size, MADV_HUGEPAGE);
}

std::optional<Image> decode(const std::string& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    // The header alone gives the size, so an oversized picture is refused before its pixels take
    // any memory.
    if (png.width > Image::kLargestSide || png.height > Image::kLargestSide) {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image = Image::filled(int(png.width), int(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return {};
    return image;
}

}  // namespace

Image Image::filled(int width, int height, Pixel pixel) {
    const std::size_t count = static_cast<std::size_t>(width) * height;
    Image image{width, height};
    // The order matters: `reserve` obtains the memory untouched, the advice comes next, and
    // `assign` then touches the pages without reallocating.
    image.pixels.reserve(count);
    askForHugePages(image.pixels.data(), count * sizeof(Pixel));
    image.pixels.assign(count, pixel);
    return image;
}

std::optional<Image> Image::load(const std::string& path) {
    const auto bytes = files::read(path);
    auto image = bytes ? decode(*bytes) : std::nullopt;
    if (!image) {
        log::warning("The image %s is %s", path.c_str(), bytes ? "damaged or too big" : "missing");
    }
    return image;
}

bool Image::save(const std::string& path) const {
    if (pixels.empty()) return false;
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = PNG_FORMAT_RGBA};
    return png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr);
}

}  // namespace engine
