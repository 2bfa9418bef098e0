/*
 * Tests how themes are read from a JSON list and how locks and the selection are stored. open()
 * writes the list and runs init() again on the shared ThemeManager, while the settings stay as
 * they are, so a second open() stands for a restart of the game. Most results are read as a string
 * of locks in the order of the list, which is not the order of the IDs.
 */
#include "song/ThemeManager.h"

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Warnings.h"

using namespace engine;

namespace {

// Sound and damaged values are mixed on purpose: a colour part above 255, a colour with two parts,
// an avatar and backgrounds of the wrong type, a particle without a position, and a fifth theme
// that is one too many.
constexpr const char* kThemes = R"([
    {"id": 4, "score_color": [10, 20, 286], "bg": [
        {"image": "a.png", "bg_particle": [{"plist": "p", "pos": [0.25, 1], "blend_additive": 1},
                                           {"plist": "no position"},
                                           {"plist": "after it", "pos": [0, 0]}]},
        {"bg_particle": [{"plist": "q", "pos": [0, 0]}]}]},
    {"id": 1, "unlock_val": 200, "score_color": [10, 20, 30, 128], "avatar": "one.png"},
    {"id": 2, "unlock_val": 300, "score_color": [10, 20], "avatar": 7, "bg": "none"},
    {"id": 3, "unlock_val": 400},
    {"id": 9}])";

class Themes : public testing::Test {
protected:
    ThemeManager& open(const std::string& file = kThemes) {
        folder.write("db/theme_list.json", file);
        files::setAssetsFolder(folder.path());
        ThemeManager::getInstance()->init();
        return *ThemeManager::getInstance();
    }

    static std::string locks() {
        std::string text;
        for (const auto& theme : ThemeManager::getInstance()->getThemeList()) {
            // The flag indexes the literal: '-' is open and 'L' is locked.
            text += "-L"[theme.getIsLocked()];
        }
        return text;
    }

    test::TemporaryFolder folder;
};

TEST_F(Themes, ReadsTheFirstFourAndSkipsWhatIsDamaged) {
    const auto& themes = open().getThemeList();
    EXPECT_EQ(locks(), "-LLL");
    // 286 wraps to 30 in a byte. The colour of two parts, checked below, falls back to white
    // instead.
    EXPECT_EQ(themes[0].getScoreColor(), (Color{10, 20, 30}));
    EXPECT_EQ(themes[0].getScoreOpacity(), 255);
    EXPECT_EQ(themes[1].getScoreOpacity(), 128);
    EXPECT_EQ(themes[1].getAvatarIcon(), "one.png");
    EXPECT_EQ(themes[2].getScoreColor(), colors::white);

    const auto& backgrounds = themes[0].backgrounds;
    ASSERT_EQ(backgrounds.size(), 2);
    // The particle without a position ends the list, so the valid one after it is dropped too.
    ASSERT_EQ(backgrounds[0].particles.size(), 1);
    EXPECT_EQ(backgrounds[0].particles[0].getParticlePos(), (Vec2{0.25f, 1}));
    // The number 1 in the file reads as false, while a particle that leaves the key out reads as
    // true.
    EXPECT_FALSE(backgrounds[0].particles[0].getIsBlendAddictive());
    EXPECT_TRUE(backgrounds[1].particles.at(0).getIsBlendAddictive());
}

TEST_F(Themes, StoresLocksAndTheSelection) {
    auto& themes = open();
    EXPECT_EQ(themes.getThemeId(), 4);
    themes.unlock(4);
    // The first theme is open already, so unlocking it writes no record.
    EXPECT_FALSE(settings().describe("theme_rec"));
    themes.unlock(2);
    themes.setCurrentTheme(2, true);
    themes.setCurrentTheme(3, false);
    // One ";id,locked" for each theme in list order. The false in the last call leaves theme 3 out
    // of the stored selection, so the next open() finds 2.
    EXPECT_EQ(settings().getString("theme_rec", ""), ";4,0;1,1;2,0;3,1");

    EXPECT_EQ(open().getThemeId(), 2);
    EXPECT_EQ(locks(), "-L-L");

    settings().setString("theme_rec", "1;77,1;3,0");
    settings().setInt("theme_sel", 77);
    EXPECT_EQ(open().getThemeId(), 4) << "an unknown id means the first theme";
    // The entry without a comma and the unknown ID 77 are passed over. Once a record exists, a
    // theme that it leaves out is locked, even the first, which is open when there is no record.
    EXPECT_EQ(locks(), "LLL-");
}

TEST_F(Themes, AnUnusableFileGivesFourPlainThemes) {
    // Empty, cut short, not an array, too few themes, and a fourth entry that is no object: one
    // unusable entry discards the whole list.
    for (const char* file : {"", "[{", "{}", "[{}, {}, {}]", "[{}, {}, {}, 4]"}) {
        auto& themes = open(file);
        EXPECT_EQ(locks(), "----") << file;
        themes.setCurrentTheme(3, false);
        EXPECT_EQ(themeFrame("Tile_%d.png"), "Tile_3.png");
    }
    EXPECT_EQ(test::takeWarnings("theme_list.json"), 1);
}

}  // namespace
