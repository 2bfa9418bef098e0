#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/Warnings.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    testing::InitGoogleTest(&argc, argv);
    test::watchLog();
    return RUN_ALL_TESTS();
}
