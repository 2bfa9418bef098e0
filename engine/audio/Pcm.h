#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A decoded sound, mono or interleaved stereo.
struct Pcm {
    int channels = 0;
    /// Frames a second.
    int rate = 0;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size() / channels; }
};

/// Decodes the file at a full path without the encoder's padding, so that it starts on time.
/// Nothing when it is missing or damaged. Any thread may call this.
std::optional<Pcm> decodeMp3(const std::string& path);

}  // namespace engine
