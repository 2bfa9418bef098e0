#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, with straight alpha, top row first.
struct Image {
    /// A file with a longer side is refused.
    static constexpr int kLargestSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    static Image filled(int width, int height, Pixel pixel = {});
    /// Reads a PNG through the search paths; warns when it is missing or damaged.
    static std::optional<Image> load(const std::string& path);
    bool save(const std::string& path) const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace engine
