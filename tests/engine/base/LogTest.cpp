#include "engine/base/Log.h"

#include <gmock/gmock.h>

#include "tests/support/Warnings.h"

namespace {

using namespace engine;

// What a file's name or content may carry into a line: a command that retitles the terminal, one
// that clears it, a byte that is no UTF-8, and a name in another script.
TEST(LogTest, ShowsEveryLineWithItsControlCharactersAndMalformedBytesEscaped) {
    testing::internal::CaptureStderr();
    log::info("The layout %s is missing", "a\x1B]0;owned\x07.json");
    log::warning("The sheet %s has a damaged frame, %s", "Größe.plist", "\x1B[2J\xFF\n");
    log::warning("The sheet %s has a damaged frame, %s", "Größe.plist", "\x1B[2J\xFF\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "The layout a\\x1b]0;owned\\x07.json is missing\n"
              "warning: The sheet Größe.plist has a damaged frame, \\x1b[2J\\xff\\x0a\n");
    EXPECT_THAT(
        test::loggedLines("The "),
        testing::ElementsAre("The layout a\\x1b]0;owned\\x07.json is missing",
                             "The sheet Größe.plist has a damaged frame, \\x1b[2J\\xff\\x0a"));
    EXPECT_EQ(test::takeWarnings("damaged frame"), 1);
}

}  // namespace
