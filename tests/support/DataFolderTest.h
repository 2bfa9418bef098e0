#pragma once

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace test {

/// For tests of files: one empty folder is both the assets folder and the player's.
class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() {
        engine::files::setAssetsFolder(folder.path());
        engine::files::setWritableFolder(folder.path());
    }

    TemporaryFolder folder;
};

}  // namespace test
