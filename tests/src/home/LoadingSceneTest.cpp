/*
 * Runs the loading scene against a catalogue with a header and no songs, and checks its
 * percentage, its one log line and its exit status.
 */
#include "home/LoadingScene.h"

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Ticks.h"
#include "tests/support/Warnings.h"

using namespace engine;

namespace {

// Finds the label by its percent sign, and returns an empty text when none is shown.
std::string shownPercent(const Node& scene) {
    for (const auto& child : scene.children()) {
        if (child->shownText().ends_with('%')) return child->shownText();
    }
    return "";
}

TEST(Loading, TakesOneEntryATickAndEndsTheProgramAtAnEmptyCatalogue) {
    test::TemporaryFolder folder;
    folder.write("db/song_list.csv", "header\n");
    files::setAssetsFolder(folder.path());
    for (const char* path : {"", "sheets", "images"}) {
        files::addSearchPath(test::buildFolder() + "assets/" + path);
    }
    const auto* scene = test::runScene(LoadingScene::createScene());

    // The seventeenth entry is the sign-in sound of a player who has not signed in today.
    for (int done = 0; done < 17; ++done) {
        EXPECT_FALSE(director().hasEnded());
        test::tick();
        // The label shows the entries done before this tick, rounded down: 0% after the first
        // tick, 1 * 100 / 17 = 5% after the second and 94% after the last.
        EXPECT_EQ(shownPercent(*scene), std::to_string(done * 100 / 17) + "%");
    }
    // Time for a scene change, which must not come: the loading scene stays and the program ends
    // with status 1.
    test::wait(1);
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_EQ(director().exitStatus(), 1);
    EXPECT_THAT(test::loggedLines("nothing to play"), testing::SizeIs(1));
}

}  // namespace
