/*
 * Runs the song catalogue on tables written for each test. open() turns rows into a CSV file and
 * saved records, points the file system at them and then asks for the shared SongDataManager,
 * which the other helpers use as well. Rules on locks, stars and levels are checked through its
 * getters and the stored record text. The sound tests advance the game with ticks and then listen
 * by rendering the mixer, as the two clocks are separate.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/Notifications.h"
#include "engine/app/NotificationCenter.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "song/SongDataManager.h"
#include "song/SoundNotePlayer.h"
#include "tests/src/song/TileFile.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Ticks.h"
#include "tests/support/Warnings.h"

using namespace engine;
using enum SongUnlockType;

namespace {

/// A catalogue of songs of 30 tiles with the IDs 1, 2, ..., over the game's real note sounds.
class Catalogue : public testing::Test {
protected:
    struct Row {
        SongUnlockType type = Free;
        int value = 0;
        // Lock flag, most tiles, best score and liked flag, split by semicolons. Later fields may
        // be missing, as in "0;12".
        std::string record;
    };

    SongDataManager& open(const std::vector<Row>& rows) {
        std::string table = "header\n";
        for (int id = 1; const Row& row : rows) {
            // The comma inside the quoted title checks the CSV quoting, and the last column, 30.7,
            // is read as 30 tiles.
            table += format("%d,%d,\"Song, %d\",Author,%d.bin,%d,%d,0,,,30.7\n", id, id, id, id,
                            static_cast<int>(row.type), row.value);
            // The ID moves on here, after its last use for the row. An empty record is written
            // too, replacing one that is already stored under the key.
            settings().setString(format("song_record_%d", id++), row.record);
        }
        folder.write("db/song_list.csv", table);
        files::setAssetsFolder(folder.path());
        // Files that the temporary folder lacks, such as the note sounds, are found in the built
        // assets.
        files::addSearchPath(test::buildFolder() + "assets");
        return *SongDataManager::shared();
    }

    // IDs start at 1 and the list at 0; this holds because open() numbers its rows in order.
    static SongData& song(int id) { return *SongDataManager::shared()->getSongDataList()[id - 1]; }

    /// The loudest sample of the next tenth of a second.
    static float peak() {
        // Two channels of a tenth of a second. Rendering moves the mixer on, so a second call
        // hears the following tenth.
        std::vector<float> samples(2 * Mixer::kSampleRate / 10);
        mixer().render(samples);
        return std::ranges::max(samples);
    }

    test::TemporaryFolder folder;
};

TEST_F(Catalogue, AppliesSavedRecordsAndLockRules) {
    settings().setInt("song_home", 3);
    // The stars are 4 for 57 of 30 tiles and 1 for 12, so 5 in all. That opens song 5 although its
    // record says locked, and leaves song 6 shut although its record says open. Song 4 costs
    // nothing and needs no record, while the unknown type of song 8 stays shut in spite of its
    // record.
    auto& songs = open({{Diamonds, 50, "1;0;0;0"},
                        {Diamonds, 50, "0;57;64;1"},
                        {Video, 0, "0;12"},
                        {Diamonds, 0},
                        {Stars, 5, "1"},
                        {Stars, 6, "0"},
                        {Video, 0},
                        {static_cast<SongUnlockType>(7), 0, "0"}});
    std::string available;
    for (const SongData* each : songs.getSongDataList())
        available += "ny"[each->isAvailableForPlay()];
    EXPECT_EQ(available, "nyyyynnn");
    EXPECT_EQ(songs.getTotalStarsNum(), 4 + 1);
    EXPECT_EQ(song(2).getTitle(), "Song, 2");
    EXPECT_EQ(song(2).getBestScore(), 64);
    EXPECT_TRUE(song(2).getIsLiked());
    EXPECT_EQ(songs.getHomeSelectSong(), &song(3));
    EXPECT_EQ(songs.getNextSongAtStart(), &song(4));
    // The search passes over song 8 and wraps round to song 1, which is offered although it is
    // locked.
    EXPECT_EQ(songs.getNextSongAtOver(7), &song(1));

    songs.saveIsLocked(1, false);
    songs.saveIsLiked(1, true);
    EXPECT_EQ(settings().getString("song_record_1", ""), "0;0;0;1");
    EXPECT_EQ(test::loggedLines("[Achievement] unlock requested").size(), 1u);
}

TEST_F(Catalogue, CountsTheStarsOfSongsOpenedFromFurtherDown) {
    auto& songs =
        open({{Stars, 10, "1;60"}, {Stars, 5, "1;60"}, {Stars, 99, "1;60"}, {Free, 0, "1;60"}});
    // One pass from the top is not enough. The free song gives 5 stars, which open song 2; its 5
    // make 10, which open song 1; its 5 make 15. Song 3 needs 99, so its saved stars don't count.
    EXPECT_EQ(songs.getTotalStarsNum(), 15);
    EXPECT_EQ(songs.getCurLevelStars(), 10);
    EXPECT_EQ(songs.getNextLevelStars(), 99);
}

TEST_F(Catalogue, KeepsBetterRunsAndRaisesTheLevelOneStepAtATime) {
    auto& songs = open({{}, {}, {}, {Stars, 2}, {Stars, 2}, {Stars, 4}, {Stars, 3}});
    EXPECT_TRUE(songs.saveBestRecord(1, 60, 70, true));
    // The run's 5 stars would cover the levels 2, 3 and 4, but a normal run climbs one level.
    EXPECT_EQ(songs.getCurLevelStars(), 2);
    EXPECT_EQ(songs.getSongsByUnlockStars(2).size(), 2u);

    // Tiles and score are kept separately: 60 tiles stay and the score rises to 80. The run adds
    // no stars, so the level stays and the result is false.
    EXPECT_FALSE(songs.saveBestRecord(1, 10, 80, true));
    EXPECT_EQ(settings().getString("song_record_1", ""), "1;60;80;0");
    // A challenge's run leaves the total and the level as the next start reads them.
    EXPECT_TRUE(songs.saveBestRecord(2, 30, 30, false));
    EXPECT_EQ(songs.getTotalStarsNum(), 5 + 3);
    // With 8 stars the level goes from 2 straight to 4, skipping 3.
    EXPECT_EQ(songs.getCurLevelStars(), 4);
    EXPECT_EQ(settings().getString("song_record_2", ""), "1;30;30;0");

    EXPECT_FALSE(songs.saveBestRecord(3, 10, 10, true)) << "at the top level";
    EXPECT_EQ(songs.getNextLevelStars(), 4);
}

TEST_F(Catalogue, CountsAChallengesStarsOnASongThatTheTotalOpens) {
    auto& songs = open({{}, {Stars, 3}});
    EXPECT_FALSE(songs.saveBestRecord(2, 30, 30, false));
    EXPECT_EQ(songs.getTotalStarsNum(), 0) << "the song is locked";
    EXPECT_TRUE(songs.saveBestRecord(1, 30, 30, true));
    // Song 1's three stars open song 2, and the three that the challenge saved there while it was
    // locked now count too.
    EXPECT_EQ(songs.getTotalStarsNum(), 3 + 3) << "as the next start counts them";
}

TEST_F(Catalogue, RefusesASongWhoseFileIsDamaged) {
    folder.write("tiles/1.bin", test::tileFile({{100}, {200}}));
    folder.write("tiles/2.bin", "damaged");
    auto& songs = open({{}, {}});
    ASSERT_EQ(songs.loadSong(1), &song(1));
    EXPECT_EQ(song(1).getTilesCount(), 2);
    // The tile of 100 ticks scores 1 and the one of 200 scores 3.
    EXPECT_EQ(song(1).getMaxScore(), 4);
    // Neither tile has notes, so there is nothing to wait for.
    EXPECT_TRUE(SoundNotePlayer::getInstance()->getIsNotesPreloaded());

    EXPECT_EQ(songs.loadSong(2), nullptr);
    EXPECT_EQ(test::takeWarnings("2.bin"), 1);
    // A failed load leaves the song and tiles loaded before in use, and song 2 keeps the tile
    // count from the table.
    EXPECT_EQ(songs.getSong(), &song(1));
    EXPECT_EQ(songs.getSongTileList()->getID(), 1);
    EXPECT_EQ(song(2).getTilesCount(), 30);
}

TEST_F(Catalogue, IsSilentUntilTheLastLoadedSongsNotesAreReady) {
    folder.write("tiles/1.bin", test::tileFile({{100, {{60, 0}, {62, 0}, {64, 0}}}}));
    folder.write("tiles/2.bin", test::tileFile({{100, {{60, 0}, {72, 0}}}}));
    auto& songs = open({{}, {}});
    int announced = 0;
    notifications().observe(this, msg::kPreloadNotes, [&](Object*) { ++announced; });

    // The first song's three completions are already queued when the second is loaded.
    post([&] { songs.loadSong(2); });
    songs.loadSong(1);
    // Song 2 waits for two notes. If song 1's three stale completions were counted for it, it
    // would be announced too early.
    test::tick();
    songs.playClickEffect();
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(peak(), 0);

    test::tick(3);
    // Loading a song again whose notes have arrived must not silence it: the click sounds without
    // another tick.
    songs.loadSong(2);
    songs.playClickEffect();
    EXPECT_EQ(announced, 1);
    EXPECT_GT(peak(), 0.01f);
}

TEST_F(Catalogue, DelayedNotesSoundInTimeAndNeverOutliveTheirSong) {
    for (const char* name : {"tiles/1.bin", "tiles/2.bin"}) {
        folder.write(name, test::tileFile({{100, {{60, 50}}}}));
    }
    auto& songs = open({{}, {}});
    // The pointer leads into the notes of the song loaded at that moment, so a note still pending
    // when another song is loaded has to be dropped.
    const auto delayNote = [&] {
        songs.addBackgroundNotePlaying(0.5f, (songs.getSongTileList()->at(0)->notes).data());
    };
    songs.loadSong(1);
    delayNote();
    songs.loadSong(2);
    test::wait(1);
    EXPECT_EQ(peak(), 0);

    delayNote();
    // The note is still silent after 29 ticks and must be heard by the 32nd, which places the
    // delay of 0.5 at about 30.
    test::tick(29);
    EXPECT_EQ(peak(), 0);
    test::tick(3);
    EXPECT_GT(peak(), 0.01f);
}

TEST_F(Catalogue, TheTwentyFirstNoteStopsTheFirst) {
    open({{}});
    constexpr int kNoteWithoutSound = 1;
    SoundNotePlayer::getInstance()->playOneNote(60);
    // These notes take up places without adding sound. With the first note they make 20, which may
    // all play at once; the next one is the 21st.
    for (int i = 0; i < 19; ++i) SoundNotePlayer::getInstance()->playOneNote(kNoteWithoutSound);
    EXPECT_GT(peak(), 0.01f);
    SoundNotePlayer::getInstance()->playOneNote(kNoteWithoutSound);
    // This tenth is thrown away, as it may still hold the end of the stopped note.
    peak();
    EXPECT_LT(peak(), 1e-4f);
    EXPECT_EQ(test::takeWarnings("notes/1.mp3"), 1);
}

TEST_F(Catalogue, TheFirstSongIsAnUnplayedOneThenOneForSaleThenAnyThatNeedsNoStars) {
    auto& songs = open({{Stars, 99}, {Free, 0, "1;10"}, {Video}, {Free, 0, "1;9"}});
    // Song 4 has 9 tiles, one short of a star, and still counts as unplayed. Song 2 has 10 and
    // does not.
    EXPECT_EQ(songs.getNextSongAtStart(), &song(4));
    songs.saveBestRecord(4, 10, 10, true);
    EXPECT_EQ(songs.getNextSongAtStart(), &song(3));
    song(3).setUnlockType(Stars);
    song(3).setUnlockVal(99);
    // Songs 2 and 4 both qualify now, so the draw is repeated to give a wrong pick many chances to
    // show.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(songs.getNextSongAtStart()->getUnlockType(), Free);
}

TEST_F(Catalogue, UnlockingEverythingMayAlsoGiveEverySongItsStars) {
    auto& songs = open({{Diamonds, 50}, {Video}, {Stars, 10}});
    songs.unlockAllSongs(false);
    EXPECT_TRUE(song(1).isAvailableForPlay() && song(2).isAvailableForPlay());
    EXPECT_EQ(songs.getTotalStarsNum(), 0);
    songs.unlockAllSongs(true);
    EXPECT_EQ(songs.getTotalStarsNum(), 15);
    // 60 is twice the song's 30 tiles, the fewest that give five stars. The best score stays 0.
    EXPECT_EQ(settings().getString("song_record_1", ""), "0;60;0;0");
}

TEST_F(Catalogue, TheButtonMelodyStartsAgainAfterSixteenNotes) {
    auto& songs = open({{}});
    for (int i = 0; i < 17; ++i) songs.playClickEffect();
    // The index returns to 0 after the sixteenth note, so the seventeenth leaves it at 1.
    EXPECT_EQ(songs.getShortSongIndex(), 1);
}

}  // namespace
