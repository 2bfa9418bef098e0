/*
 * Drives a real game board with frame ticks and simulated touches, and checks tile placement,
 * scoring, sounds, game overs and revives. The fixture writes a song file, loads it through the
 * shared song manager and puts a new board into a running scene. A test loads a song before it
 * opens the board, and lets one tick pass before it taps the start tile. From then on it scrolls
 * tick by tick until the next tile is within reach and touches it there. Song manager, mixer,
 * input and game data are reached through global accessors, so their state is not tied to one
 * board.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/ResourceHandler.h"
#include "engine/app/NotificationCenter.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Calendar.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "game/GameProgressBar.h"
#include "game/TilesView.h"
#include "song/SongDataManager.h"
#include "song/ThemeManager.h"
#include "tests/src/song/TileFile.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Ticks.h"

using namespace engine;
using test::tick;

namespace {

// Height of one tile length: 100 song ticks cover 320 points, so a record of 150 ticks is 480
// high.
constexpr float kUnit = 320;
// Width of one of the four columns; column 2 spans x from 360 to 540.
constexpr float kColumn = 180;
/// A tile length passes in 20 ticks.
constexpr float kSpeed = 960;

using Song = std::vector<test::Tile>;

// Each tile lasts one length and has a single note at its very start, so one tap earns one point
// and starts one sound.
Song shortTiles(int count) {
    return Song(count, {100, {{60, 0}}});
}

/// A board in the game's own art, for a song of 100 ticks a tile length.
class Board : public testing::Test {
protected:
    // The fixed seed makes the column choices repeat from run to run. The catalogue has to be
    // written before the song manager is first used, and its one row names the song.bin that
    // load() writes later.
    Board() {
        seedRandom(1);
        folder.write("db/song_list.csv", "header\n1,1,Song,Author,song.bin,0,0,0,,,1\n");
        files::setAssetsFolder(folder.path());
        for (const char* path : {"", "sheets", "images", "layouts"}) {
            files::addSearchPath(test::buildFolder() + "assets/" + path);
        }
        GameData::getInstance()->setGuideShown(true);
        ThemeManager::getInstance()->toloadThemeRes();
    }

    // The tile file must be on disk before loadSong() reads it. The speed is set after loading, so
    // that kSpeed holds whatever the load itself chose.
    void load(const Song& song) {
        folder.write("tiles/song.bin", test::tileFile(song));
        songs().loadSong(1);
        songs().setBlockMoveSpeed(kSpeed);
    }

    // The callback feeds gameOvers, which ticksUntilGameOver() watches. The board pointer is
    // plain: the scene keeps the board as its child, and opening another board replaces the
    // pointer.
    void open() {
        board = TilesView::create();
        board->setGameOverCallback([this](TilesView*) { ++gameOvers; });
        auto* scene = make<Scene>();
        scene->addChild(board);
        test::runScene(scene);
    }

    // An empty song means that the one already loaded is kept. The tick between opening and
    // tapping is needed, because the start tile ignores touches before it.
    void start(const Song& song = {}) {
        if (!song.empty()) load(song);
        open();
        tick();
        test::tap(pointOn(*board->tiles().front()));
    }

    static SongDataManager& songs() { return *SongDataManager::shared(); }
    // nextTile() is null once all dealt tiles are played, so call this only while an unplayed tile
    // is on the board.
    TileNode& next() const { return *board->nextTile(); }
    // The middle of the column, a quarter of a tile length above the lower edge.
    static Vec2 pointOn(const TileNode& tile) { return tile.position() + Vec2{kColumn / 2, 80}; }
    // Two columns further, wrapping around, is a column other than the tile's own: from column 3
    // it is (3 + 2) % 4 = 1, with its middle at x = 270.
    static Vec2 besideOf(const TileNode& tile) {
        return {(tile.getColIndex() + 2) % 4 * kColumn + 90, tile.y() + 80};
    }

    /// Scrolls until the next tile is one length above the bottom, and returns it.
    TileNode& awaitNext() {
        while (board->getIsGameStarted() && next().y() > kUnit) tick();
        // When the game is not running, the loop ends at once and the tile is returned where it
        // stands. That is how the first tap after a revive reaches the restart tile.
        return next();
    }

    void play(int tiles) {
        for (int i = 0; i < tiles; ++i) test::tap(pointOn(awaitNext()));
    }

    // Scrolls on until the board stops, then counts the ticks from there to the callback. A result
    // of 999 means that no game over came.
    int ticksUntilGameOver() {
        while (board->getIsGameStarted()) tick();
        int ticks = 0;
        for (const int before = gameOvers; gameOvers == before && ticks < 999; ++ticks) tick();
        return ticks;
    }

    // Each tile must begin where the one before it ends, in another column. Songs with overlapping
    // records do not meet this.
    void expectTilesEndToEnd() const {
        const auto& tiles = board->tiles();
        for (std::size_t i = 1; i < tiles.size(); ++i) {
            EXPECT_NEAR(tiles[i]->y(), tiles[i - 1]->y() + tiles[i - 1]->height(), 0.05f);
            EXPECT_NE(tiles[i]->getColIndex(), tiles[i - 1]->getColIndex());
        }
    }

    /// The sounds started since the last call; the mixer numbers them in a row.
    int takeSoundCount() {
        // Plays a probe sound and subtracts the id of the previous probe. With the last probe at 5
        // and two notes at 6 and 7, the new probe is 8 and the result 8 - 5 - 1 = 2. The first
        // call counts from 0, so tests discard one result before they measure.
        const SoundId id = mixer().play("notes/60.mp3");
        mixer().stop(id);
        return id - std::exchange(lastSound, id) - 1;
    }

    // The first visible child with text decides; hidden labels count as absent.
    static std::string shownLabel(const TileNode& tile) {
        for (const auto& child : tile.children()) {
            if (child->isVisible() && !child->shownText().empty()) return child->shownText();
        }
        return "";
    }

    test::TemporaryFolder folder;
    TilesView* board = nullptr;
    int gameOvers = 0;
    // Id of the latest probe sound, from which the next count starts.
    SoundId lastSound = 0;
};

// Tile 0 is the start tile, so record n is tile n + 1. Start ticks become offsets from y = 2:
// record 1 starts at tick 149 and lies at 3.49. A duration of 149 still gives a single length,
// while 150 gives 1.5. The sixth record is not yet on the board.
TEST_F(Board, PlacesTilesByTheirTicks) {
    load({{149, {}}, {150, {}}, {100, {}}, {50, {}}, {100, {}}, {100, {}}});
    // A record at the same tick as its predecessor is put on top of it: 4.99 + 1 = 5.99.
    songs().getSongTileList()->at(3)->setStartTick(299);  // Together with the tile before.
    // This starts 25 ticks after the record before, so it lies a quarter length higher, at 6.24,
    // and overlaps that tile. For this reason it must be two columns away.
    songs().getSongTileList()->at(4)->setStartTick(324);  // Within the short record before.
    open();
    const auto& tiles = board->tiles();
    const float expected[][2] = {{1, 1}, {2, 1}, {3.49f, 1.5f}, {4.99f, 1}, {5.99f, 1}, {6.24f, 1}};
    ASSERT_EQ(tiles.size(), std::size(expected));
    for (int i = 0; const auto& [y, length] : expected) {
        EXPECT_NEAR(tiles[i]->y(), y * kUnit, 0.01f) << i;
        EXPECT_EQ(tiles[i++]->height(), length * kUnit);
    }
    EXPECT_THAT(tiles[0]->getColIndex(), testing::AnyOf(1, 2));
    EXPECT_EQ(tiles[5]->getColIndex(), (tiles[4]->getColIndex() + 2) % 4);
}

// Before the first tick the start tile shows no label and a tap on it has no effect; afterwards
// the same tap starts the game.
TEST_F(Board, TheStartTileWaitsForTheNotes) {
    load(shortTiles(9));
    open();
    const Vec2 point = pointOn(*board->tiles().front());
    test::tap(point);
    EXPECT_FALSE(board->getIsGameStarted());
    EXPECT_EQ(shownLabel(*board->tiles().front()), "");
    tick();
    EXPECT_EQ(shownLabel(*board->tiles().front()), "game_start");
    test::tap(point);
    EXPECT_TRUE(board->getIsGameStarted());
}

// The offsets lie 0.4 lengths below the tile, 0.4 above its top, and 17 points to the left and
// right of its column of 180. The last tap, 0.6 below, is beyond the tolerance, yet it must not
// count as a wrong touch either.
TEST_F(Board, ForgivesATouchJustOutsideTheNextTile) {
    start(shortTiles(9));
    for (const Vec2 offset : {Vec2{90, -0.4f * kUnit}, {90, 1.4f * kUnit}, {-17, 9}, {197, 9}}) {
        const TileNode& tile = awaitNext();
        test::tap(tile.position() + offset);
        EXPECT_TRUE(tile.getIsPlayed()) << offset.x << ", " << offset.y;
    }
    test::tap(awaitNext().position() + Vec2{90, -0.6f * kUnit});
    EXPECT_EQ(board->getPlayedTiles(), 4);
    EXPECT_TRUE(board->getIsGameStarted()) << "no unplayed tile lies at that height";
}

// The notes at offsets 0 and 10 start together with the touch, before any tick has passed. The
// note at 50 is due half a length later, which is 10 ticks: none by tick 9, one by tick 11.
TEST_F(Board, AShortTileSoundsInTheBufferAfterTheTouch) {
    start({{100, {{60, 0}, {64, 10}, {67, 50}}}});
    const Vec2 point = pointOn(awaitNext());
    takeSoundCount();
    std::vector<float> buffer(2 * Mixer::kBufferFrames);
    // Renders what is still sounding until the buffer is quiet, as otherwise the level measured
    // after the touch would prove nothing.
    for (int i = 0; i < 4; ++i) mixer().render(buffer);
    ASSERT_LT(std::ranges::max(buffer), 1e-4f);

    input().touchDown(0, point);
    mixer().render(buffer);
    EXPECT_GT(std::ranges::max(buffer), 0.01f);
    EXPECT_EQ(takeSoundCount(), 2);
    tick(9);
    EXPECT_EQ(takeSoundCount(), 0);
    tick(2);
    EXPECT_EQ(takeSoundCount(), 1) << "half a tile length later";
}

// The expected points equal one plus the length rounded up: 150 ticks give 1 + 2 = 3, and 220 give
// 1 + 3 = 4. The closing short record gives the last hold a next tile to scroll to.
TEST_F(Board, AHeldLongTileEarnsItsLengthAndSoundsEveryNoteOnce) {
    const Song song{
        {150, {{60, 0}}},
        {220, {{60, 100}, {60, 0}, {64, 0}}},
        {300, {}},
        {200, {{60, 0}, {60, 190}}},               // The last spot lies above the top.
        {400, {{60, 0}, {60, 319}}},               // So does this, by less than a step.
        {400, {{60, 316}, {60, 317}, {60, 318}}},  // These are all reached in the last step.
        {100, {}}};
    const int points[] = {3, 4, 4, 3, 5, 5};
    start(song);
    for (std::size_t i = 0; i < std::size(points); ++i) {
        const TileNode& tile = awaitNext();
        const int before = board->getScore();
        takeSoundCount();
        input().touchDown(0, tile.position() + Vec2{90, 70});
        // Scrolling on to the next tile carries the held one past its end, so its points and all
        // its notes are in by now.
        awaitNext();
        EXPECT_EQ(board->getScore() - before, points[i]) << i;
        EXPECT_EQ(shownLabel(tile), "/" + std::to_string(points[i]));
        EXPECT_EQ(takeSoundCount(), song[i].notes.size()) << i;
    }
}

// A press 1.7 lengths up a tile of three lengths is ignored and does not end the game. The later
// hold lasts 5 ticks, a quarter length, so the note at 150 is not reached and one point remains.
TEST_F(Board, ALongTileLeftEarlyKeepsOnePoint) {
    start(Song(3, {300, {{60, 0}, {60, 150}}}));
    const TileNode& lifted = awaitNext();
    test::tap(lifted.position() + Vec2{90, 1.7f * kUnit});
    EXPECT_FALSE(lifted.getIsPlayed()) << "pressed too high";
    takeSoundCount();
    input().touchDown(0, pointOn(lifted));
    tick(5);
    input().touchUp(0, pointOn(lifted));
    awaitNext();
    EXPECT_EQ(board->getScore(), 1);
    EXPECT_EQ(shownLabel(lifted), "");
    EXPECT_EQ(takeSoundCount(), 1);

    input().touchDown(0, pointOn(next()));
    // Moving out of the tile sideways ends the hold like lifting does, adding one point for the
    // second tile.
    input().touchMove(0, {-100, 400});
    EXPECT_EQ(board->getScore(), 2) << "the finger slid off";
}

// A second finger on the held tile changes nothing, and on the next tile it plays that one. Until
// the hold ends the score has just the short tile's point; then the two lengths add 1 + 2, which
// makes 4.
TEST_F(Board, OtherFingersLeaveAHoldAlone) {
    start({{200, {}}, {100, {}}, {100, {}}});
    const TileNode& held = awaitNext();
    input().touchDown(0, pointOn(held));
    tick(5);
    test::tap(pointOn(held), 1);
    test::tap(pointOn(next()), 1);
    EXPECT_EQ(board->getPlayedTiles(), 2);
    EXPECT_EQ(board->getScore(), 1);
    awaitNext();
    EXPECT_EQ(board->getScore(), 4);
}

TEST_F(Board, AHoldThatOutlastsTheStopIsScoredBeforeTheGameOver) {
    start({{900, {}}, {100, {}}});
    input().touchDown(0, pointOn(awaitNext()));
    // At 1.6 points a tick, the nine lengths or 2880 points would take 1800 ticks, far more than
    // the 90 before the game over. The 2000 ticks at the end run past that time, to show that no
    // late points arrive.
    songs().setBlockMoveSpeed(kSpeed / 10);
    // Brings the next tile down from above the long one, so that the wrong touch beside it falls
    // on the board.
    next().setY(3 * kUnit);
    test::tap(besideOf(next()), 1);
    EXPECT_EQ(ticksUntilGameOver(), 90);
    EXPECT_EQ(board->getScore(), 1);
    tick(2000);
    EXPECT_EQ(board->getScore(), 1);
}

// Tile nodes are reused for later records. The loop plays until this node has left row 1, its
// first record; the resting finger's listener must be gone by then, or it would act on the new
// record.
TEST_F(Board, AFingerRestingOnATileDoesNotReachItsNextRecord) {
    start(shortTiles(20));
    TileNode& tile = awaitNext();
    input().touchDown(7, pointOn(tile));
    while (tile.getRowIndex() == 1) play(1);
    EXPECT_THAT(tile.listeners(), testing::IsEmpty());
    play(10);
    EXPECT_TRUE(board->getIsGameStarted());
}

TEST_F(Board, TilesDealtAfterAllOthersWerePlayedTakeTouches) {
    // Plays all dealt tiles without a single tick, so that the board runs out of tiles to touch.
    // Scrolling then deals new ones, and the first of them must still become the next tile.
    start(shortTiles(20));
    while (board->nextTile()) test::tap(pointOn(next()));
    const int played = board->getPlayedTiles();
    while (!board->nextTile()) tick();
    play(1);
    EXPECT_EQ(board->getPlayedTiles(), played + 1);
}

// The missed tile is a long one, to check that it too returns to one length above the bottom. Game
// over follows 60 ticks after the stop, and a tap before relive() does nothing. The two tiles
// played before and the nine after, the missed one included, make 11.
TEST_F(Board, AMissBringsTheTileBackAndARestartGoesOn) {
    Song song = shortTiles(20);
    song[2].duration = 300;
    start(song);
    play(2);
    const TileNode& missed = next();
    EXPECT_EQ(ticksUntilGameOver(), 60);
    EXPECT_NEAR(missed.y(), kUnit, 0.01f);
    EXPECT_TRUE(missed.isVisible());
    test::tap(pointOn(missed));
    EXPECT_FALSE(missed.getIsPlayed()) << "only a revive goes on";

    board->relive();
    EXPECT_EQ(shownLabel(missed), "game_start");
    play(9);
    EXPECT_EQ(board->getPlayedTiles(), 11);
    expectTilesEndToEnd();
}

// With no extra ticks the next tile stands near 640 at the wrong touch. With 35 ticks, or 560
// points, it is down near 80. Either way it must settle at one length, with the tiles above it
// moved along.
TEST_F(Board, AWrongTouchMarksItsCellAndLeavesNoGapAfterTheRestart) {
    start(shortTiles(30));
    for (const int ticksAfterLastTile : {0, 35}) {
        play(2);
        tick(ticksAfterLastTile);
        const Vec2 wrong = besideOf(next());
        test::tap(wrong);
        // The reference keeps the mark alive after the board removes it, so that isRunning() can
        // still be asked.
        const Ref<Node> mark = board->children()[board->children().size() - 1];
        EXPECT_TRUE(mark->containsWorldPoint(wrong));
        EXPECT_EQ(ticksUntilGameOver(), 90);
        EXPECT_FALSE(mark->isRunning());
        EXPECT_NEAR(next().y(), kUnit, 0.01f);

        board->relive();
        play(4);
        expectTilesEndToEnd();
    }
    EXPECT_EQ(board->getPlayedTiles(), 12);
}

// The second round begins after a gap of three seconds of scrolling, 2880 points at kSpeed, on top
// of the last tile's length. From there each tick adds 320 * 0.0003 = 0.096 to the speed, 9.6 in
// 100 ticks. Twelve tiles played twice score 24.
TEST_F(Board, PlaysASongTwiceTheSecondTimeEverFaster) {
    start(shortTiles(12));
    play(6);
    EXPECT_EQ(songs().getBlockMoveSpeed(), kSpeed);
    play(5);
    const TileNode& last = next();
    play(1);
    EXPECT_NEAR(next().y() - last.y(), kUnit + 3 * kSpeed, 0.1f);
    const float speed = songs().getBlockMoveSpeed();
    tick(100);
    EXPECT_NEAR(songs().getBlockMoveSpeed() - speed, 100 * kUnit * 0.0003f, 0.01f);

    play(11);
    EXPECT_FALSE(board->isEveryTilePlayed());
    play(1);
    EXPECT_EQ(ticksUntilGameOver(), 60);
    EXPECT_TRUE(board->isEveryTilePlayed());
    EXPECT_EQ(board->getScore(), 24);
    EXPECT_LE(board->children().size(), 9) << "tiles are reused";
}

TEST_F(Board, ASongWithoutTilesEnds) {
    load({});
    // Started without an argument, since start() takes an empty song as a request to keep the
    // loaded one.
    start();
    EXPECT_EQ(ticksUntilGameOver(), 60);
}

// The counter runs on over both rounds, so the challenge has to come first and leave it at 0. In
// the normal round 100 tiles yield no more than the two badges asked for.
TEST_F(Board, BadgesKeepToTheirQuotaAndStayOutOfTheChallenge) {
    const int now = static_cast<int>(calendar::now());
    GameData::getInstance()->setCurEventData({.EventId = 1,
                                              .StartTime = now - 999,
                                              .EndTime = now + 999,
                                              .resState = PackageState::DownloadFailed});
    int collected = 0;
    notifications().observe(this, msg::kEventBadgeGet, [&](Object*) { ++collected; });
    load(shortTiles(100));
    for (const bool isChallenge : {true, false}) {
        songs().setIsCurrentDailyChallenge(isChallenge);
        songs().setBadgeNeedCount(2);
        start();
        play(100);
        EXPECT_EQ(collected, isChallenge ? 0 : 2);
    }
}

// In normal play the first 30 steps fill three of five slots and the next 30 the other two: 45
// steps give 60 + 15 / 30 * 40 = 80 percent and four stars. In a challenge 30 steps fill all three
// slots, so 15 steps reach 50 percent, past the first star alone.
TEST_F(Board, TheProgressBarReachesEachSlotWithItsStar) {
    ResourceHandler::getInstance()->toloadPlist("GameScene.plist");
    const struct {
        bool isChallenge;
        int steps;
        float percent;
        int stars;
    } cases[] = {{false, 0, 0, 0},    {false, 10, 20, 1}, {false, 30, 60, 3}, {false, 45, 80, 4},
                 {false, 60, 100, 5}, {true, 15, 50, 1},  {true, 30, 100, 3}};
    for (const auto& [isChallenge, steps, percent, stars] : cases) {
        auto* bar = GameProgressBar::create(30, isChallenge);
        const auto shownStars = [bar] {
            return std::ranges::count(bar->children(), "game_progress_img_star_1.png",
                                      [](const auto& child) { return child->shownImage(); });
        };
        // Setting the steps this way lights no star yet; updateProgressView() does.
        bar->setCurrentSteps(steps, false);
        EXPECT_EQ(shownStars(), 0);
        bar->updateProgressView(true);
        EXPECT_EQ(shownStars(), stars) << steps;
        // The fill is found by its position as second child, so adding children before it breaks
        // this lookup.
        const auto* fill = dynamic_cast<zelUIProgressBar*>(bar->children()[1].get());
        EXPECT_NEAR(fill->getPercentage(), percent, 0.01f) << steps;
        EXPECT_EQ(bar->getPosByStarGlobal(-1).x, bar->width() / (isChallenge ? 3 : 5));
    }
}

}  // namespace
