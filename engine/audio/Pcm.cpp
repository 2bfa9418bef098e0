/*
 * Decodes an MP3 file in full through mpg123 to 16-bit samples at the file's own rate. The result
 * is given only if decoding reaches the end and yields at least as many frames as the encoder
 * noted.
 */
#include "engine/audio/Pcm.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <memory>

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
    // Without the encoder's note the length may be a mere estimate, which can't serve to tell a
    // file cut short.
    return delay >= 0 ? mpg123_length(decoder) : 0;
}

bool readToEnd(mpg123_handle* decoder, std::vector<std::int16_t>& samples) {
    std::array<std::int16_t, 8192> chunk;
    int result = MPG123_OK;
    while (result == MPG123_OK) {
        size_t bytes = 0;
        result = mpg123_read(decoder, chunk.data(), sizeof chunk, &bytes);
        // Added before the result is looked at, since the last read may bring samples along with
        // `MPG123_DONE`.
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + bytes / sizeof chunk[0]);
    }
    samples.shrink_to_fit();
    return result == MPG123_DONE;
}

}  // namespace

std::optional<Pcm> decodeMp3(const std::string& path) {
    const Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!decoder || !open(decoder.get(), path)) return std::nullopt;

    Pcm pcm;
    long rate = 0;
    // Asking for the format here also keeps the first read from stopping at `MPG123_NEW_FORMAT`.
    if (mpg123_getformat(decoder.get(), &rate, &pcm.channels, nullptr) != MPG123_OK) return {};
    pcm.rate = static_cast<int>(rate);

    const off_t promised = promisedFrames(decoder.get());
    pcm.samples.reserve(std::clamp<off_t>(promised, 0, kMostFramesReserved) * pcm.channels);
    if (!readToEnd(decoder.get(), pcm.samples)) return std::nullopt;
    const off_t frames = std::ssize(pcm.samples) / pcm.channels;
    // Promised 44100 frames, a file that yields 30000 is refused; with no promise only an empty
    // one is.
    if (frames == 0 || frames < promised) return std::nullopt;
    return pcm;
}

}  // namespace engine
