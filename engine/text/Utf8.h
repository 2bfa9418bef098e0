#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Replaces `characters` by those of `text`. Each malformed sequence becomes U+FFFD.
void decodeUtf8(std::string_view text, std::u32string& characters);

/// `text` as it may be shown on a terminal or in a log: each control character, and each byte
/// that is not part of a well-formed sequence, becomes \xNN; the rest is kept as it is.
std::string printable(std::string_view text);

}  // namespace engine
