#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Replaces `characters` by those of `text`. Each malformed sequence becomes U+FFFD.
void decodeUtf8(std::string_view text, std::u32string& characters);

}  // namespace engine
