#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Test, DecodesEveryLengthAndReplacesWhatIsMalformed) {
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"aé中😀", U"aé中😀"},
        {"\x80z\xFF", U"\uFFFDz\uFFFD"},
        {"\xE4\xB8z", U"\uFFFDz"},
        {std::string_view("\xE4\xB8\xAD", 2), U"\uFFFD"},
        {"\xC0\xAF", U"\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD"},
    };
    std::u32string decoded;
    for (const auto& [text, expected] : cases) {
        engine::decodeUtf8(text, decoded);
        EXPECT_EQ(decoded, expected);
    }
}

}  // namespace
