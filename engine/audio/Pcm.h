#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A decoded sound, mono or interleaved stereo, at the rate of its file.
struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

/// Decodes the file at a full path without the encoder's padding, so that it starts on time.
/// Nothing when it is missing or damaged. Any thread may call this.
std::optional<Pcm> decodeMp3(const std::string& path);

}  // namespace engine
