/*
 * Runs the desktop program's option parser on command lines and properties files, and checks the
 * resulting options, the exit status and the exact text on standard error. Each test has its own
 * temporary data folder, which parse() passes to the parser, so a desktop.properties written there
 * beforehand is the one that is read. No value from the parser means that the launch goes on, 0
 * that it ends well and 2 that the input was refused.
 */
#include "desktop/Options.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "tests/support/TemporaryFolder.h"

namespace {

class CommandLine : public testing::Test {
protected:
    // The string that holds the folder's path must live until the parser returns, because the word
    // list keeps a bare pointer into it. Results are left in the options member.
    std::optional<int> parse(std::vector<const char*> words) {
        const std::string data = folder.path();
        words.insert(words.begin(), {"velquorandis", "--data-dir", data.c_str()});
        return desktop::parseOptions(static_cast<int>(words.size()), words.data(), "", options);
    }

    test::TemporaryFolder folder;
    desktop::Options options;
};

TEST_F(CommandLine, OverridesThePropertiesFileWhichOverridesTheDefaults) {
    // The file opens with a byte order mark, has a comment, an empty line and spaces around a key
    // and its "=", and ends in a Windows line break. None of these may become part of a key or
    // value.
    folder.write("desktop.properties",
                 "\xEF\xBB\xBF"
                 "consent=on\n# Mine\n\n notch = 40\r\n");
    // The address contains a second "=", so the setting must be split at the first one.
    EXPECT_EQ(parse({"--set", "notch=60", "--set", "terms_url=https://a.example/?b=c", "--no-java",
                     "--size", "540x1200"}),
              std::nullopt);
    EXPECT_EQ(options.properties["notch"], "60");
    EXPECT_EQ(options.properties["terms_url"], "https://a.example/?b=c");
    // Consent comes from the file and rewarded ads from the defaults, so neither source is lost
    // when a later one overrides some keys.
    EXPECT_TRUE(options.isOn("consent") && options.isOn("ads.rewarded"));
    EXPECT_FALSE(options.useJava || options.isOn("ads.banner"));
    EXPECT_EQ(options.size, (engine::Size{540, 1200}));
}

TEST_F(CommandLine, ABadOptionGetsOneLineAndStatusTwo) {
    // One byte more than the 4096 that a value may have.
    const std::string tooLong = "privacy_url=" + std::string(4097, 'a');
    const std::vector<const char*> cases[] = {{"--loud"},
                                              {"stray"},
                                              {"--size", "0x10"},
                                              {"--size"},
                                              {"--set", "debug"},
                                              {"--set", "a=on"},
                                              {"--set", "debug=yes"},
                                              {"--set", "notch=-1"},
                                              {"--set", tooLong.c_str()}};
    for (const auto& words : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse(words), 2) << words.back();
        // The pattern must match the whole output, so a second line fails it. The limit of 200
        // characters also shows that the overlong value is not repeated in full.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("velquorandis: [^\n]{1,200}\n"));
    }
}

TEST_F(CommandLine, APropertiesFileThatCannotServeGetsOneLineThatSaysWhy) {
    const std::string path = folder.path("desktop.properties");
    const std::string megabyte(1 << 20, 'a');
    // Opening a pipe without a writer can block, and /dev/zero never ends, so a parser that simply
    // read the path would hang here. The last file is 4 GiB long, a size whose lower 32 bits are
    // all zero, so a length cut to 32 bits would pass as empty.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { mkfifo(path.c_str(), 0600); }, "not a regular file"},
        {[&] { std::filesystem::create_directory(path); }, "not a regular file"},
        {[&] { std::filesystem::create_symlink("/dev/zero", path); }, "not a regular file"},
        {[&] { folder.write("desktop.properties", "support_contact=" + megabyte); },
         "support_contact is longer than 4096 bytes"},
        {[&] { folder.write("desktop.properties", "# Mine\nnotch=301\n"); },
         "notch must be a number from 0 to 300"},
        {[&] { std::filesystem::resize_file(folder.write("desktop.properties", ""), 1ull << 32); },
         "larger than 16777216 bytes"},
    };
    for (const auto& [make, says] : cases) {
        // The cases share one path, and mkfifo() and create_symlink() fail where something already
        // stands. For the link, this removes the link and not its target.
        std::filesystem::remove_all(path);
        make();
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse({}), 2) << says;
        EXPECT_THAT(
            testing::internal::GetCapturedStderr(),
            testing::AllOf(testing::MatchesRegex("velquorandis: " + path + ": [^\n]{1,200}\n"),
                           testing::HasSubstr(says)));
    }
}

TEST_F(CommandLine, APropertiesFileOfALaterVersionGetsALineForEachLineLeftOutAndServes) {
    const std::string path = folder.path("desktop.properties");
    folder.write("desktop.properties", "consent=on\n# Mine\n a_key_of_a_later_version = 7\n" +
                                           std::string(1 << 20, 'a') + "\r\nnotch=40\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(parse({}), std::nullopt);
    const std::string leftOut = "velquorandis: " + path + ":";
    // The lines are quoted without the spaces and line break around them, and the long one is cut
    // to its first 60 bytes.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              leftOut + R"(3: the line "a_key_of_a_later_version = 7" is left out: unknown key )" +
                  R"("a_key_of_a_later_version")" + "\n" + leftOut + "4: the line \"" +
                  std::string(60, 'a') + R"("... is left out: it has no "=")" + "\n");
    EXPECT_TRUE(options.isOn("consent"));
    EXPECT_EQ(options.properties["notch"], "40");
    EXPECT_FALSE(options.properties.contains("a_key_of_a_later_version"));
}

// A file that a hostile program left: lines that retitle or clear the terminal, bytes that are no
// UTF-8, a long name cut within a character, and then a hundred thousand lines of unknown keys.
TEST_F(CommandLine, APropertiesFileOfManyLinesLeftOutNamesAFewEscapedAndCountsTheRest) {
    const std::string path = folder.path("desktop.properties");
    // The fourth line has 59 letters and then a character of two bytes. A cut at 60 would split
    // that character, so 59 letters are expected. The valid umlauts of the fifth line must come
    // through unescaped.
    std::string text = "title\x1B]0;owned\x07=1\nclear\x1B[2J=2\nbad\xFF\xC3=3\n" +
                       std::string(59, 'a') + "ö\nGröße=5\n";
    // 27 bytes a line make 2.7 million bytes, well under the 16777216 that a file may have, so the
    // number of lines is what is tested and not the size.
    for (int line = 0; line < 100000; ++line) text += "a_key_of_a_later_version=7\n";
    folder.write("desktop.properties", text + "notch=40\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(parse({}), std::nullopt);
    const std::string at = "velquorandis: " + path;
    // The first five lines left out are named, and all later ones share a single line with their
    // count.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              at + R"(:1: the line "title\x1b]0;owned\x07=1" is left out: unknown key )" +
                  R"("title\x1b]0;owned\x07")" + "\n" + at +
                  R"(:2: the line "clear\x1b[2J=2" is left out: unknown key "clear\x1b[2J")" +
                  "\n" + at + R"(:3: the line "bad\xff\xc3=3" is left out: unknown key )" +
                  R"("bad\xff\xc3")" + "\n" + at + ":4: the line \"" + std::string(59, 'a') +
                  R"("... is left out: it has no "=")" + "\n" + at +
                  R"(:5: the line "Größe=5" is left out: unknown key "Größe")" + "\n" + at +
                  ": 100000 more lines are left out\n");
    // This setting is the file's last line, so parsing must go on after the messages have stopped.
    EXPECT_EQ(options.properties["notch"], "40");
}

TEST_F(CommandLine, TheHelpNamesEveryOptionAsItIsTyped) {
    testing::internal::CaptureStdout();
    // Asking for help is no error, but it does end the launch, hence 0 and not an empty result.
    EXPECT_EQ(parse({"--help"}), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_THAT(help, testing::HasSubstr("  --no-java "));
    // A brace in the text would be a placeholder that was never filled in.
    EXPECT_THAT(help, testing::Not(testing::ContainsRegex("[{}]")));
}

}  // namespace
