#include "engine/audio/Pcm.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

constexpr long kAnyRate = 0;
/// A damaged file may promise any length.
constexpr off_t kMostFramesReserved = 1 << 20;

bool open(mpg123_handle* decoder, const std::string& path) {
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    mpg123_format_none(decoder);
    mpg123_format2(decoder, kAnyRate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    return mpg123_open(decoder, path.c_str()) == MPG123_OK;
}

/// The length that the encoder noted in the file; 0 when it noted none.
off_t promisedFrames(mpg123_handle* decoder) {
    long delay = -1;
    mpg123_getstate(decoder, MPG123_ENC_DELAY, &delay, nullptr);
    return delay >= 0 ? mpg123_length(decoder) : 0;
}

bool readToEnd(mpg123_handle* decoder, std::vector<std::int16_t>& samples) {
    std::array<std::int16_t, 8192> chunk;
    int result = MPG123_OK;
    while (result == MPG123_OK) {
        size_t bytes = 0;
        result = mpg123_read(decoder, chunk.data(), sizeof chunk, &bytes);
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + bytes / sizeof chunk[0]);
    }
    samples.shrink_to_fit();
    return result == MPG123_DONE;
}

/// The samples at the mixer's rate. Each new sample lies on the smooth curve through the four old
/// ones around it.
std::vector<std::int16_t> resample(const std::vector<std::int16_t>& samples, int channels,
                                   long rate) {
    const auto frames = static_cast<std::ptrdiff_t>(samples.size() / channels);
    const auto at = [&](std::ptrdiff_t frame, int channel) -> float {
        return samples[std::clamp<std::ptrdiff_t>(frame, 0, frames - 1) * channels + channel];
    };
    const double step = static_cast<double>(rate) / Mixer::kSampleRate;
    std::vector<std::int16_t> resampled(frames * Mixer::kSampleRate / rate * channels);
    for (std::size_t frame = 0; frame < resampled.size() / channels; ++frame) {
        const double position = static_cast<double>(frame) * step;
        const auto old = static_cast<std::ptrdiff_t>(position);
        const auto t = static_cast<float>(position - static_cast<double>(old));
        for (int channel = 0; channel < channels; ++channel) {
            const float a = at(old - 1, channel), b = at(old, channel);
            const float c = at(old + 1, channel), d = at(old + 2, channel);
            const float bend = c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a));
            const float value = b + 0.5f * t * bend;
            resampled[frame * channels + channel] =
                static_cast<std::int16_t>(std::clamp(std::round(value), -32768.0f, 32767.0f));
        }
    }
    return resampled;
}

}  // namespace

std::optional<Pcm> decodeMp3(const std::string& path) {
    const Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!decoder || !open(decoder.get(), path)) return std::nullopt;

    Pcm pcm;
    long rate = 0;
    if (mpg123_getformat(decoder.get(), &rate, &pcm.channels, nullptr) != MPG123_OK) return {};

    const off_t promised = promisedFrames(decoder.get());
    pcm.samples.reserve(std::clamp<off_t>(promised, 0, kMostFramesReserved) * pcm.channels);
    if (!readToEnd(decoder.get(), pcm.samples)) return std::nullopt;
    const off_t frames = std::ssize(pcm.samples) / pcm.channels;
    if (frames == 0 || frames < promised) return std::nullopt;
    if (rate != Mixer::kSampleRate) pcm.samples = resample(pcm.samples, pcm.channels, rate);
    return pcm;
}

}  // namespace engine
