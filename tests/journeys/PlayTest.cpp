/*
 * Plays songs through the driver and checks what a run gives: score, stars, diamonds,
 * achievements, sound, and the scenes that follow. Autoplay hits the tiles, and where a certain
 * result is wanted sooner the tests set tiles or score on the scene directly. For sound, tone()
 * measures one pitch in a short piece of the recording, and findOnset() compares neighbouring
 * pieces to find when a note was struck. Tests with two launches check what the first has saved.
 * The last ones watch memory, held pictures and draw calls.
 */
#include <algorithm>
#include <complex>
#include <numbers>

#include "challenge/DailyManager.h"
#include "core/GameData.h"
#include "core/ResourceHandler.h"
#include "core/UITools.h"
#include "engine/app/Director.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"
#include "game/GameScene.h"
#include "game/StartSong.h"
#include "game/TilesView.h"
#include "platform/AchieveManager.h"
#include "song/SongDataManager.h"
#include "song/ThemeManager.h"
#include "tests/journeys/RunJourney.h"
#include "tests/support/Allocations.h"
#include "tests/support/Warnings.h"

using namespace engine;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// More tiles than a run has. Autoplay stops when the run ends and returns how many it really
// played.
constexpr int kWholeSong = 9999;

/// The amplitude and phase of a note's pitch in the 40 ms of a stereo recording from `seconds` on.
std::complex<double> tone(const std::vector<float>& sound, int note, double seconds) {
    // A twenty-fifth of a second, counted in frames.
    constexpr int kWindow = Mixer::kSampleRate / 25;
    // Note 69 is the A at 440 Hz and 12 notes make an octave, so note 81 gives 880 Hz.
    const double hertz = 440 * std::pow(2, (note - 69) / 12.0);
    const auto turn = std::polar(1.0, 2 * std::numbers::pi * hertz / Mixer::kSampleRate);
    const auto first = static_cast<std::size_t>(seconds * Mixer::kSampleRate);
    std::complex<double> sum;
    // The phase is counted from the start of the recording, not of the window. A steady tone
    // therefore gives the same value in every window, and subtracting two windows leaves almost
    // nothing.
    std::complex<double> phase = std::polar(1.0, std::arg(turn) * first);
    for (std::size_t i = first; i < first + kWindow; ++i, phase *= turn) {
        // Left and right samples alternate, and only the left is used. at() throws when the window
        // runs past the end of the recording.
        sum += phase * double{sound.at(2 * i)};
    }
    // The mean over the window: a steady tone of amplitude 0.04 comes out at about 0.02.
    return sum / double{kWindow};
}

// The moment at which the later of two neighbouring windows begins, and how far the pitch's value
// moved between them.
struct Onset {
    double seconds = 0;
    double change = 0;
};

/// The greatest change of a pitch within `reach` of a moment. A repeated note need not be louder
/// than the one that still rings, so the phase counts too.
Onset findOnset(const std::vector<float>& sound, int note, double seconds, double reach) {
    Onset best;
    // Goes in steps of 10 ms. The search begins 40 ms before the earliest moment, and that point
    // must not lie before the recording, as tone() turns it into an unsigned index.
    for (double at = seconds - reach; at < seconds + reach; at += 0.01) {
        // The two windows meet at this moment without overlapping: the 40 ms after it against the
        // 40 ms before it.
        const double change = std::abs(tone(sound, note, at) - tone(sound, note, at - 0.04));
        // Of equal changes the earliest wins. In full silence nothing is greater than zero, and
        // the result stays at 0 seconds with no change.
        if (change > best.change) best = {at, change};
    }
    return best;
}

/// A new player's first launch goes straight into the first song.
class Play : public test::RunJourney {
protected:
    // Belongs to the scene now shown, so a reference must not be kept across a scene change.
    static TilesView& board() { return *scene().board(); }

    // Two samples make one frame, hence the halving before the division by the rate.
    double recordedSeconds() const { return game().recording().size() / 2.0 / Mixer::kSampleRate; }

    // Takes the Java calls away as it reads them. A second look, here or through takeEvents, sees
    // only what came later.
    std::vector<std::string> takeAchievements() {
        std::vector<std::string> ids;
        for (const auto& [method, arguments] : game().takeCalls()) {
            if (method.ends_with("unlockAchievement")) ids.push_back(arguments.front());
        }
        return ids;
    }
};

TEST_F(Play, TheFirstLaunchGuidesIntoASongAndLaterOnesGoHome) {
    launch([&] {
        ASSERT_EQ(game().sceneName(), "GameScene");
        EXPECT_THAT(takeEvents(), IsSupersetOf({"e_game_time_1", "e_game_play", "e_page_prepare"}));
        // Neither the back key nor ten idle seconds may start the run or remove the guide; only
        // the tap on the start tile does.
        pressBack();
        wait(10);
        EXPECT_TRUE(find("game_guide_hand.png"));
        tap("START");
        EXPECT_FALSE(find("game_guide_hand.png"));
        EXPECT_THAT(takeEvents(), Contains("e_page_ingame"));
    });
    launch([&] { EXPECT_EQ(game().sceneName(), "MainScene"); });
}

TEST_F(Play, APerfectRunEarnsEverythingAndKeepsIt) {
    launch([&] {
        const SongData& song = *songs().getSong();
        const int before = diamonds();
        // Exactly one pass. The sign and the theme's second background must then appear before the
        // other pass is played.
        EXPECT_EQ(game().autoplay(song.getTilesCount()), song.getTilesCount());
        waitFor("game_text_speed_up.png");
        EXPECT_TRUE(find(ThemeManager::getInstance()->getTheme()->backgrounds[1].getBgImagePath()));
        // The second pass has as many tiles as the first, and after it the run ends by itself.
        EXPECT_EQ(game().autoplay(kWholeSong), song.getTilesCount());
        waitForScene("GameRewardScene");

        const auto& results = *GameData::getInstance();
        EXPECT_EQ(results.getStarsNum(), 5);
        EXPECT_EQ(results.getScore(), 2 * song.getMaxScore());
        EXPECT_TRUE(results.getIsNewRecord());
        EXPECT_EQ(diamonds(), before + 40);
        EXPECT_GT(results.getGameBadgeNum(), 0);
        EXPECT_THAT(takeAchievements(),
                    IsSupersetOf({AchieveManager::kFirstStar, AchieveManager::kThreeStars,
                                  AchieveManager::kFiveStars, AchieveManager::kNewRecord}));
    });
    // A new process, so records and stars can come only from what the first run saved.
    launch([&] {
        SongData* song = songs().getHomeSelectSong();
        start(song, SongStart::Plain);
        EXPECT_EQ(song->getBestTiles(), 2 * song->getTilesCount());
        EXPECT_EQ(song->getBestScore(), 2 * song->getMaxScore());
        EXPECT_EQ(songs().getTotalStarsNum(), 5);
        EXPECT_GT(GameData::getInstance()->getCurEventData().BadgeNum, 0);

        game().autoplay(kWholeSong);
        waitForScene("GameRewardScene");
        EXPECT_FALSE(GameData::getInstance()->getIsNewRecord()) << "it only equals the record";
        // The same five stars again must not be added to the total, which would make it 10.
        EXPECT_EQ(songs().getTotalStarsNum(), 5);
    });
}

TEST_F(Play, APerfectRunSoundsTheMelodyInOrderAndInTime) {
    options.recordsSound = true;
    launch([&] {
        SongTileList& tiles = *songs().getSongTileList();
        game().autoplay(0);
        const double secondsPerTick = songs().getSecondPerTick();
        // The first tile lies one length above the start tile.
        const double start = recordedSeconds() + tiles.getTickPerTile() * secondsPerTick;
        // The last few tiles of the pass already speed up.
        const int count = static_cast<int>(tiles.size()) - 8;
        // One tile more than is checked, so that the recording reaches beyond the last note looked
        // for.
        game().autoplay(count + 1);

        for (int i = 0; i < count; ++i) {
            int melody = 0;
            for (const SongNoteData& note : tiles[i]->notes) {
                // Of the notes that sound with the touch, the highest is taken as the melody.
                // Notes with a later tick are left out.
                if (note.tick == 0) melody = std::max<int>(melody, note.note);
            }
            const double due = start + tiles[i]->getStartTick() * secondsPerTick;
            // Searches 120 ms to each side although only 60 ms are allowed, so that a late note is
            // found and reported with its real time.
            const Onset onset = findOnset(game().recording(), melody, due, 0.12);
            EXPECT_NEAR(onset.seconds, due, 0.06) << "tile " << i;
            // Without this a mere trace of sound near the right moment would pass as a note.
            EXPECT_GT(onset.change, 0.02) << "tile " << i;
        }
    });
}

TEST_F(Play, EveryNoteOfBothPassesSoundsAtThePaceOfTheBoard) {
    options.recordsSound = true;
    launch([&] {
        std::vector<std::pair<int, double>> dueNotes;
        SongTileList& tiles = *songs().getSongTileList();
        // The game's own callback is kept and called at the end of the new one, so the run still
        // hears of its progress.
        const auto progress = board().getGameProgressCallback();
        board().setGameProgressCallback([&](TilesView* sender) {
            // The count already includes this tile and goes on through the second pass. With 50
            // tiles, the 51st touch gives (51 - 1) % 50 = 0, the first tile again.
            const std::size_t played = (sender->getPlayedTiles() - 1) % tiles.size();
            for (const auto& [note, tick] : tiles[played]->notes) {
                // The pace is read when the tile is played, so notes of the faster pass are
                // expected closer together.
                dueNotes.emplace_back(note, recordedSeconds() + tick * songs().getSecondPerTick());
            }
            progress(sender);
        });
        ASSERT_EQ(game().autoplay(kWholeSong), 2 * std::ssize(tiles));
        // Later notes of the last tile are still to come, and findOnset needs sound recorded
        // beyond each of them.
        wait(2);

        for (const auto& [note, due] : dueNotes) {
            // From 10 ms before its time to 50 ms after it.
            EXPECT_GT(findOnset(game().recording(), note, due + 0.02, 0.03).change, 0.02)
                << "note " << note << " at " << due;
        }
    });
}

TEST_F(Play, ALongTileSoundsItsFirstNotesWithTheTouchAndOnlyThen) {
    options.recordsSound = true;
    launch([&] {
        while (!board().nextTile()->getIsLongTile()) game().autoplay(1);
        const TileNode& tile = *board().nextTile();
        while (songs().hasDelayedNotes() && tile.y() > 0) game().frames(1);
        // A note still due from an earlier tile would be counted as this one's. The loop above
        // also stops when the tile has come down to zero, and then this fails.
        ASSERT_FALSE(songs().hasDelayedNotes());
        const auto& notes = tile.getTileData()->notes;
        // Notes at tick 0 sound with the touch; the tile's later ones must not be among the new
        // voices.
        const auto first = std::ranges::count(notes, 0, &SongNoteData::tick);
        ASSERT_GT(first, 0);
        std::vector<float> buffer(2 * Mixer::kBufferFrames);
        // Renders one buffer straight from the mixer with no tick of the game in between, so only
        // the touch itself can have caused what is heard.
        const auto peak = [&] {
            mixer().render(buffer);
            float loudest = 0;
            for (const float sample : buffer) loudest = std::max(loudest, std::abs(sample));
            return loudest;
        };
        mixer().pause();  // What rings on is not the tile's.
        peak();           // It fades out.
        ASSERT_EQ(peak(), 0);
        // Counted just before the touch, as older voices may still be held; only the increase
        // matters.
        const int before = mixer().voiceCount();

        // The point is given in the tile's own coordinates and turned into a place on the screen.
        input().touchDown(1, tile.toWorld({90, 20}));
        EXPECT_GT(peak(), 0.01f) << "the touch's own buffer is silent";
        EXPECT_EQ(mixer().voiceCount(), before + first);
        game().frames(1);
        EXPECT_EQ(mixer().voiceCount(), before + first) << "the hold's first update sounds again";
    });
}

TEST_F(Play, LeavingTheForegroundEndsAHoldAndPausesTheRun) {
    launch([&] {
        while (!board().nextTile()->getIsLongTile()) game().autoplay(1);
        const TileNode& tile = *board().nextTile();
        const int before = scene().getScore();
        input().touchDown(1, tile.toWorld({90, 20}));
        ASSERT_TRUE(tile.isHeld());
        const float y = tile.y();
        game().background();
        // Time spent in the background must not move the board: the tile is expected at exactly
        // the same height.
        wait(10);
        game().foreground();
        EXPECT_EQ(tile.y(), y);
        // The hold ended early, so it brings one point for the touch and none for its length.
        EXPECT_EQ(scene().getScore(), before + 1);
        // The run was only paused; five more tiles can still be played.
        EXPECT_EQ(game().autoplay(5), 5);
    });
}

TEST_F(Play, ARunPaysByItsStars) {
    launch([&] {
        const int count = song(0)->getTilesCount();
        // One and a half passes, rounded up: 150 for 100 tiles, 152 for 101.
        const int halfway = (3 * count + 1) / 2;
        // With 100 tiles: 32 pay nothing, 50 pay 5, 99 pay 10, 100 and 149 pay 15, 150 and 199 pay
        // 30, and all 200 pay 40.
        const std::pair<int, int> cases[] = {
            {count / 3 - 1, 0}, {count / 2, 5}, {count - 1, 10},     {count, 15},
            {halfway - 1, 15},  {halfway, 30},  {2 * count - 1, 30}, {2 * count, 40}};
        for (const auto& [tiles, pay] : cases) {
            const int before = diamonds();
            start(song(0));
            scene().setTiles(tiles);
            // Ends the run within the director's event handling, without playing up to the wanted
            // number. Each case needs a new start, as a run is settled only once.
            director().handleEvent([] { scene().gameOver(false); });
            EXPECT_EQ(diamonds(), before + pay) << tiles << " of " << count;
        }
    });
}

TEST_F(Play, ScoresAndStarTotalsUnlockTheirAchievementsDuringTheRun) {
    using enum SongStart;
    // The order matters, as an achievement is reported once. Stars make the totals 19, 20, 20, 399
    // and 400. The second case reaches 20 in a daily challenge, where it does not count, so the
    // third is the first to unlock it. A score of 399 reports nothing, since 200 was reached
    // before.
    const struct {
        int score, savedTotal;
        SongStart how;
        std::vector<std::string> unlocked;
    } cases[] = {{199, 17, Plain, {}},
                 {200, 18, DailyChallenge, {AchieveManager::kScore200}},
                 {399, 18, Plain, {AchieveManager::kCollect20Stars}},
                 {400, 397, Plain, {AchieveManager::kScore400}},
                 {400, 398, Plain, {AchieveManager::kCollect400Stars}}};
    launch([&] {
        // Each run holds three stars, two more than the song's record.
        song(0)->setBestTiles(song(0)->getTilesCount() / 2);
        for (const auto& [score, savedTotal, how, unlocked] : cases) {
            songs().setTotalStarsNum(savedTotal);
            start(song(0), how);
            scene().setTiles(song(0)->getTilesCount());
            scene().setScore(score);
            // Plays no tile, but lets the run take notice of the values just set.
            game().autoplay(0);
            std::vector<std::string> ids = takeAchievements();
            for (const char* other : {AchieveManager::kFirstStar, AchieveManager::kThreeStars,
                                      AchieveManager::kNewRecord}) {
                // Three stars over a record of one bring these along; they are not what the cases
                // are about.
                std::erase(ids, other);
            }
            EXPECT_EQ(ids, unlocked) << score << ", " << savedTotal;
        }
    });
}

TEST_F(Play, AStarFliesToItsOwnSlot) {
    launch([&] {
        while (!find("game_img_star.png")) ASSERT_EQ(game().autoplay(1), 1);
        // Holds a reference, so that the flying star can still be asked for its state and place
        // after it has left the scene.
        const Ref<Node> crown = find("game_img_star.png");
        EXPECT_FALSE(find("game_progress_img_star_1.png")) << "the slot waits for the star";
        while (crown->isRunning()) ASSERT_EQ(game().autoplay(1), 1);
        const auto earned = findAll("game_progress_img_star_1.png");
        // One star was earned, so one slot may be filled and no more.
        ASSERT_EQ(earned.size(), 1);
        EXPECT_NEAR(crown->x(), earned.front()->worldPosition().x, 0.1f);
    });
}

TEST_F(Play, ThreeRevivesCostEverMoreAndTheFourthMissEndsTheRun) {
    editSave([] { GameData::getInstance()->setDiamondNum(100); });
    launch([&] {
        // From 100 diamonds the revives take 10, 15 and 20.
        for (const int left : {90, 75, 55}) {
            EXPECT_EQ(game().autoplay(2), 2);
            waitFor("GameReliveDialog");
            wait(0.5f);
            tap("relive_btn_diamond.png");
            waitUntilGone("GameReliveDialog");
            EXPECT_EQ(diamonds(), left);
        }
        game().autoplay(2);
        // Four stretches of two tiles: a revive keeps what was played before it.
        EXPECT_EQ(scene().getTiles(), 8);
        // No dialog is closed here, so the results must come by themselves, and soon.
        waitUntil(
            "the results", [&] { return game().sceneName() == "GameRewardScene"; }, 4);
        EXPECT_EQ(diamonds(), 55) << "no star, no pay";
    });
}

TEST_F(Play, ARunIsSettledOnceEvenUnderAHeldFinger) {
    launch([&] {
        // Just over a third of the tiles is worth one star, which pays 5.
        game().autoplay(songs().getSong()->getTilesCount() / 3 + 1);
        while (!board().nextTile()->getIsLongTile()) game().autoplay(1);
        input().touchDown(1, board().nextTile()->toWorld({90, 20}));
        const int before = diamonds();
        // Keeps the run alive through both calls and the scene change that follows.
        const Ref<GameScene> run = &scene();
        director().handleEvent([&] {
            run->gameOver(false);
            // The second call comes in the same event, before the scene can change, and must
            // neither pay nor count again.
            run->gameOver(true);
        });
        wait(1);
        // The finger is lifted only after the run's scene has gone, which must do no harm.
        input().touchUp(1, {0, 0});
        EXPECT_EQ(game().sceneName(), "GameRewardScene");
        EXPECT_EQ(diamonds(), before + 5);
        EXPECT_EQ(GameData::getInstance()->getGameOverTimes(), 1);
    });
}

TEST_F(Play, AChallengeDayNeedsEveryTileAndPaysItsBonusOnce) {
    beReturningPlayer();
    launch([&] {
        auto& daily = *DailyManager::getInstance();
        SongData* song = daily.getChallengeSongToday();
        const struct {
            int tilesLeft, pay, finishedDays;
        } runs[] = {{1, 10, 0}, {0, 15 + 10, 1}, {0, 15, 1}};
        for (const auto& [tilesLeft, pay, finishedDays] : runs) {
            const int before = diamonds();
            start(song, SongStart::DailyChallenge);
            game().autoplay(song->getTilesCount() - tilesLeft);
            waitForScene("ChallengeOverScene");
            EXPECT_EQ(diamonds(), before + pay);
            EXPECT_EQ(daily.getTotalFinishDays(), finishedDays);
            // Looked at only after the incomplete run. Looking empties the list, and the check
            // after the loop needs the calls of the full runs.
            if (tilesLeft > 0) {
                EXPECT_THAT(takeAchievements(),
                            Not(Contains(AchieveManager::kCompleteDailyChallenge)));
            }
        }
        EXPECT_THAT(takeAchievements(), Contains(AchieveManager::kCompleteDailyChallenge));
        // Stars of a challenge run do not enter the songs' total.
        EXPECT_EQ(songs().getTotalStarsNum(), 0);
    });
}

TEST_F(Play, ASongThatCannotBeLoadedIsRefused) {
    beReturningPlayer();
    launch([&] {
        SongData* song = songs().getSongDataList()[1];
        // Changes only the song's data in this run, so that its file cannot be found.
        song->setFileName("lost.bin");
        start(song, SongStart::AsHomeSong);
        waitFor("This song could not be loaded");
        EXPECT_EQ(game().sceneName(), "MainScene");
        // The start was to make this the home song; a refused one must not be left selected.
        EXPECT_NE(songs().getHomeSelectSong(), song);
        EXPECT_EQ(test::takeWarnings("lost.bin"), 1);
    });
}

TEST_F(Play, ScrollingAllocatesNothing) {
    launch([&] {
        game().autoplay(12);
        int scrollingTicks = 0;
        for (int i = 0; i < 20; ++i) {
            const TileNode* oldest = board().tiles().front();
            const int allocations = test::countAllocations([] { director().tick(); });
            // When the oldest tile has changed, the board has replaced tiles in this tick. Only
            // ticks of pure scrolling must do without allocations.
            if (board().tiles().front() != oldest) continue;
            EXPECT_EQ(allocations, 0) << "tick " << i;
            ++scrollingTicks;
        }
        // Guards against passing because nearly all of the 20 ticks were skipped.
        EXPECT_GT(scrollingTicks, 15);
    });
}

TEST_F(Play, ARunHoldsNoneOfTheHomesPicturesAndWhatFollowsFindsThem) {
    const auto isHeld = [](const char* picture) { return textures().find(picture) != nullptr; };
    // The new player reaches the run without seeing the home screen. The returning one comes from
    // it, so there its pictures have to be let go.
    for (const bool isReturning : {false, true}) {
        if (isReturning) beReturningPlayer();
        launch([&] {
            if (isReturning) start(song(0));
            wait(0.5f);
            EXPECT_FALSE(isHeld(ResourceHandler::kHomeSheetImage));
            EXPECT_FALSE(isHeld(ResourceHandler::kHomeBackground));
            earn(0);
            waitForScene("GameRewardScene");
            EXPECT_TRUE(isHeld(ResourceHandler::kHomeSheetImage));
            // Leaves only the script; the way back home is tried with the returning player alone.
            if (!isReturning) return;
            // Buttons are switched off for a while on this scene, and a tap before that ends would
            // go unanswered.
            waitUntil(
                "the buttons", [] { return UITools::getInstance()->getBtnTouchEnable(); }, 10);
            tap("Btn_Home");
            ASSERT_EQ(game().sceneName(), "MainScene");
            // The home screen must find its pictures again after the run went without them.
            EXPECT_TRUE(find("home_img_rank_select.png"));
        });
    }
}

TEST_F(Play, EveryThemeIsDrawnInAtMostSixteenCalls) {
    options.size = {90, 160};
    beReturningPlayer();
    launch([&] {
        for (const ThemeModel& theme : ThemeManager::getInstance()->getThemeList()) {
            ThemeManager::getInstance()->setCurrentTheme(theme.getID(), false);
            // The theme's number also picks the song, so the list must have a song at each of
            // these numbers.
            start(songs().getSongDataList()[theme.getID()], SongStart::Plain);
            int most = 0;
            // Draws ten times per second of the run and keeps the highest count, so a single
            // crowded moment is enough to fail.
            scene().schedule("draw", {.interval = 0.1f}, [&](float) {
                director().draw();
                most = std::max(most, renderer().statistics().drawCalls);
            });
            game().autoplay(kWholeSong);
            // Makes sure that both passes were played; otherwise the highest count would speak for
            // only a part of the run.
            EXPECT_EQ(scene().getTiles(), 2 * songs().getSong()->getTilesCount());
            EXPECT_LE(most, 16) << theme.getName();
        }
    });
}

}  // namespace
