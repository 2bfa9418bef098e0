#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/Warnings.h"

namespace {

/// The game's managers live as long as the process, so that a test run after another would find
/// what that one left. Rather than fail for that, a binary asked for more than one test refuses.
class OneTestAProcess : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& unit) override {
        if (unit.test_to_run_count() <= 1) return;
        std::fprintf(stderr,
                     "%d tests chosen, but each needs a process of its own: run them with "
                     "ctest --preset sanitize -R PATTERN, or choose one with --gtest_filter\n",
                     unit.test_to_run_count());
        std::exit(2);
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneTestAProcess);
    test::watchLog();
    return RUN_ALL_TESTS();
}
