/*
 * Checks the decoder and the escaping of text for a terminal against tables of valid, cut off and
 * forbidden byte sequences.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Test, DecodesEveryLengthAndReplacesWhatIsMalformed) {
    // A cut off, overlong, surrogate or too large sequence gives one replacement character as a
    // whole, not one for each byte.
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"aé中😀", U"aé中😀"},
        {"\x80z\xFF", U"\uFFFDz\uFFFD"},
        {"\xE4\xB8z", U"\uFFFDz"},
        {std::string_view("\xE4\xB8\xAD", 2), U"\uFFFD"},
        {"\xC0\xAF", U"\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD"},
    };
    // Shared by all cases, so the decoder has to replace what the string held, not append to it.
    std::u32string decoded;
    for (const auto& [text, expected] : cases) {
        engine::decodeUtf8(text, decoded);
        EXPECT_EQ(decoded, expected);
    }
}

TEST(Utf8Test, PrintableEscapesWhatATerminalObeysAndWhatIsMalformed) {
    // C2 9B is the control character U+009B and is escaped, while C2 A0 is kept. A backslash in
    // the text is not doubled.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Größe مرحبا नमस्ते 😀 \\x41", "Größe مرحبا नमस्ते 😀 \\x41"},
        {"a\x1B]0;title\x07!\x1B[2J", R"(a\x1b]0;title\x07!\x1b[2J)"},
        {"\r\n\t\b\x7F", R"(\x0d\x0a\x09\x08\x7f)"},
        {"\xC2\x9B[2J\xC2\xA0", "\\xc2\\x9b[2J\xC2\xA0"},
        {std::string_view("n\0ul", 4), "n\\x00ul"},
        {"\x80z\xFF\xFE", R"(\x80z\xff\xfe)"},
        {"\xE4\xB8z", R"(\xe4\xb8z)"},
        {"\xE4\xB8\xE4\xB8\xAD", "\\xe4\\xb8中"},
        {"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80", R"(\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80)"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(engine::printable(text), expected);
}

}  // namespace
