/*
 * Checks how binary tile files are read and how tiles passed turn into stars. The fixture writes
 * each byte string to a file and loads it into the same SongTileList, so a test can see what a
 * later load replaces or, when it fails, leaves alone. The star tests need no files: they set a
 * tile count on a SongData and compare its three star functions with a table and with each other.
 */
#include "song/SongTileList.h"

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "song/SongData.h"
#include "tests/src/song/TileFile.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Warnings.h"

using namespace test;

namespace {

class TileFiles : public testing::Test {
protected:
    bool load(const std::string& bytes) {
        // A new name for each load keeps an earlier file from answering for this one.
        // loadFromFile() adds the "tiles/" folder itself.
        const std::string name = std::to_string(++m_files);
        m_folder.write("tiles/" + name, bytes);
        engine::files::setAssetsFolder(m_folder.path());
        return list.loadFromFile(name);
    }

    SongTileList list;

private:
    TemporaryFolder m_folder;
    int m_files = 0;
};

TEST_F(TileFiles, GiveTilesNotesAndTheHighestScore) {
    ASSERT_TRUE(
        load(tileFile({{100, {{60, 0}, {64, 40000}}}, {149}, {150, {{60, 5}}}, {200}, {201}})));
    EXPECT_EQ(list.getBeatsPerMinute(), 90);
    // With 100 ticks to a tile length, 100 and 149 score 1, 150 and 200 score 3, and 201 scores 4.
    EXPECT_EQ(list.getMaxScore(), 1 + 1 + 3 + 3 + 4);
    // Note 60 occurs in two tiles but is listed once.
    EXPECT_THAT(list.getNotes(), testing::ElementsAre(60, 64));
    // Ticks are unsigned: as a signed 16-bit number this would be -25536.
    EXPECT_EQ(list[0]->notes[1].tick, 40000);
    EXPECT_EQ(list[2]->getStartTick(), 249);
    EXPECT_EQ(list[2]->notes[0].tick, 5);
    EXPECT_EQ(list.at(5), nullptr);

    // A file without tiles is valid and clears what the load before it left.
    ASSERT_TRUE(load(tileFile({})));
    EXPECT_EQ(list.size() + list.getNotes().size() + list.getMaxScore(), 0u);
}

TEST_F(TileFiles, ThatAreDamagedAreRejectedAndChangeNothing) {
    const std::string good = tileFile({{100, {{60, 0}}}, {100, {{62, 0}}}});
    // Overwrites one 4-byte number. Tempo, ticks, tile count and note count are at 0, 4, 8 and 12.
    // The 12-byte tile records start at 16 and end in their note counts, at 24 and 36. The notes
    // follow from 40, 3 bytes each, which makes 46.
    const auto with = [&](std::string bytes, int offset, int value) {
        return bytes.replace(offset, 4, littleEndian(value));
    };
    // Several cases keep a plausible total. Tile count -1 with 14 notes gives 16 - 12 + 42 = 46
    // bytes. 2^30 extra tiles add 12 x 2^30 bytes, which is 0 in 32 bits. In the last case the
    // notes of the tiles, -1 and 3, still add up to 2.
    const std::string damaged[] = {
        "",
        good.substr(0, 15),
        good + '\0',
        good.substr(0, good.size() - 1),
        with(good, 0, 0),                 // No tempo.
        with(good, 4, -1),                // No ticks.
        with(with(good, 8, -1), 12, 14),  // The size is right only with a negative count.
        with(good, 8, 2 + (1 << 30)),     // The size is right only in 32 bits.
        with(good, 24, 3),                // More notes than there are.
        with(good, 24, 0),                // Fewer.
        with(with(good, 24, -1), 36, 3)};
    // A valid list goes in first; its score of 3 and its note 70 must survive all the failures.
    ASSERT_TRUE(load(tileFile({{200, {{70, 0}}}})));
    // The pointer difference prints the index of the failing case.
    for (const std::string& bytes : damaged) EXPECT_FALSE(load(bytes)) << &bytes - damaged;
    EXPECT_FALSE(list.loadFromFile("absent"));

    EXPECT_EQ(takeWarnings("tiles/"), std::ssize(damaged) + 1);
    EXPECT_EQ(list.getMaxScore(), 3);
    EXPECT_THAT(list.getNotes(), testing::ElementsAre(70));
}

TEST(SongData, StarsFollowTheShareOfTilesPassed) {
    SongData song;
    song.setTilesCount(30);
    // Tiles may pass the song's own count: the fourth star comes at one and a half times 30 and
    // the fifth at twice. A negative count has no stars and is one tile further from the first.
    struct Case {
        int tiles, stars, missing;
    };
    // The first star takes 10 tiles, as 30 x 0.333333 is just under 10.
    for (const Case c : {Case{-1, 0, 11},
                         {0, 0, 10},
                         {9, 0, 1},
                         {10, 1, 10},
                         {12, 1, 8},
                         {19, 1, 1},
                         {20, 2, 10},
                         {30, 3, 15},
                         {45, 4, 15},
                         {59, 4, 1},
                         {60, 5, 0},
                         {99, 5, 0}}) {
        EXPECT_EQ(song.getStarCountByTiles(c.tiles), c.stars) << c.tiles;
        EXPECT_EQ(song.getNextStarCount(c.tiles), std::min(c.stars + 1, 5)) << c.tiles;
        EXPECT_EQ(song.getNextStarMoreTilesNeed(c.tiles), c.missing) << c.tiles;
    }
}

TEST(SongData, TheTilesStillNeededAreExactlyThoseThatReachTheNextStar) {
    for (const int tilesCount : {30, 72, 86, 100, 168}) {
        SongData song;
        song.setTilesCount(tilesCount);
        // At twice the tile count all five stars are reached and nothing is missing, so the loop
        // stops just before.
        for (int tiles = 0; tiles < 2 * tilesCount; ++tiles) {
            const int missing = song.getNextStarMoreTilesNeed(tiles);
            const int next = song.getNextStarCount(tiles);
            ASSERT_GE(missing, 1) << tiles << " of " << tilesCount;
            EXPECT_EQ(song.getStarCountByTiles(tiles + missing), next)
                << tiles << " of " << tilesCount;
            // Together with the check above this pins the number exactly: it is enough, and one
            // tile less is not.
            EXPECT_LT(song.getStarCountByTiles(tiles + missing - 1), next)
                << tiles << " of " << tilesCount;
        }
    }
}

}  // namespace
