/*
 * Feeds the game damaged assets, packages and saved files, and expects it to survive them and to
 * write nothing beside its data folder. A round first launches the game on a damaged input, then
 * starts one more process in which many inputs are put in place, reloaded, sometimes shown and
 * taken away again. The assets folder is made of links to the sound files, so `apply` replaces a
 * link and `undo` restores it. `run` checks how each process ended, and the shared tally tells it
 * which input was the last.
 */
#include <filesystem>
#include <fstream>

#include "challenge/ChallengeOverScene.h"
#include "challenge/DailyManager.h"
#include "core/AppSettings.h"
#include "core/FileManager.h"
#include "core/GameData.h"
#include "core/MultiManager.h"
#include "core/ResourceHandler.h"
#include "core/SqlManager.h"
#include "core/UIHelpers.h"
#include "core/UserSave.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/ui/LayoutFile.h"
#include "event/EventBoxes.h"
#include "event/EventLayer.h"
#include "game/GameRewardScene.h"
#include "game/StartSong.h"
#include "home/MainScene.h"
#include "home/SongListenDialog.h"
#include "song/SongDataManager.h"
#include "song/ThemeManager.h"
#include "tests/stress/Damage.h"
#include "tests/stress/Monkey.h"
#include "tests/stress/Mutator.h"
#include "tests/stress/Screens.h"
#include "tests/stress/Shared.h"
#include "tests/stress/Stress.h"
#include "tests/support/Warnings.h"

using namespace engine;

namespace stress {
namespace {

namespace fs = std::filesystem;
using Kind = Damage::Kind;

constexpr int kRounds = 100;
/// A launch for each input would take hours, so most are given to a game that is running.
constexpr int kLaunchesInRound = 2;
// With the launches above, a long round takes 2 + 998 = 1000 inputs, and a short one 1 + 100 =
// 101.
constexpr int kReloadsInRound = 998;
constexpr int kReloadsInShortRound = 100;
/// All are read; so many are also shown or played on a screen that uses them.
constexpr int kPercentShown = 33;

// The order matters. The values up to `Settings` are also passed on as home tabs, those up to
// `Event` open the main scene, and `DayResult` has to stay last because `chooseScreen` draws from
// the range that it ends.
enum class Screen { Songs, Themes, Challenge, Settings, Event, Play, Preview, Result, DayResult };

/// The screens that show a file, by a part of its name; any other file may matter anywhere.
const std::pair<const char*, std::vector<Screen>> kUsers[] = {
    {"tiles/", {Screen::Play, Screen::Play, Screen::Preview}},
    {"theme_list", {Screen::Themes, Screen::Play}},
    {"TileRes", {Screen::Play}},
    {"AniGuide", {Screen::Play}},
    {"EventLayer", {Screen::Event}},
    {"EventRes", {Screen::Event, Screen::Event, Screen::Play}},
    {"GameRewardScene", {Screen::Result}},
    {"OverScene", {Screen::Result, Screen::DayResult}},
    {"ChallengeLayer", {Screen::Challenge}},
    {"SkinItem", {Screen::Themes}},
    {"SongItemCell", {Screen::Songs, Screen::Result}}};

// The first part that matches decides. A screen listed twice has twice the chance, so damaged
// tiles are played two times in three and previewed once.
Screen chooseScreen(Dice& dice, const Damage& damage) {
    for (const auto& [part, screens] : kUsers) {
        if (damage.file.find(part) != std::string::npos) return dice.pick(screens);
    }
    return static_cast<Screen>(dice.below(static_cast<int>(Screen::DayResult) + 1));
}

void open(Screen screen, SongData* song) {
    GameData* data = GameData::getInstance();
    data->setSelectHomeTab(screen <= Screen::Settings ? static_cast<int>(screen) : 0);
    data->setGuideShown(false);
    data->setRecord(song);
    data->setScore(song->getBestScore());
    data->setStarsNum(song->getStarCount());
    // If the song cannot be started, none of the cases below applies to `Play`, and no other scene
    // is opened in its place.
    if (screen == Screen::Play && startSong(song)) return;
    if (screen == Screen::Result) return director().replaceScene(GameRewardScene::createScene());
    if (screen == Screen::DayResult) {
        return director().replaceScene(ChallengeOverScene::createScene());
    }
    if (screen <= Screen::Event) director().replaceScene(MainScene::createScene());
}

// Called in an event of its own after `open`, so a dialog is not opened within the event that
// asked for the new scene. A preview has no scene of its own and opens over the one that is
// running.
void openDialogOf(Screen screen, const SongData* song) {
    if (screen == Screen::Preview) SongListenDialog::open(song->getID());
    if (screen == Screen::Event) showDialog(EventLayer::createLayer(), {}, zorder::kEventScreen);
}

/// Only while no screen holds a song.
void reloadCatalogue() {
    // With `_instance` cleared, `shared` has to build a manager from the files as they are now.
    // The old one must be unscheduled, or its callbacks would go on beside those of the new one.
    const Ref old(std::exchange(SongDataManager::_instance, nullptr));
    scheduler().unscheduleAll(old);
    SongDataManager::shared();
}

// While the game is running, the child process writes this and the parent reads it after the
// child's death. The name is therefore a plain array: the memory of a string would be the child's
// own.
struct Tally {
    int inputs = 0;
    /// For the message about a run that did not survive it.
    char lastFile[100]{};
};

class MutationCheck : public Stress {
protected:
    // Folders are created for real and only files are linked, so a file can be replaced without
    // touching the sound assets. The iterator comes to a folder before its contents, so the place
    // for each link exists in time.
    MutationCheck() {
        options.assetsFolder = m_assets.path();
        for (const auto& entry : fs::recursive_directory_iterator(m_soundAssets)) {
            const std::string copy = m_assets.path(entry.path().lexically_relative(m_soundAssets));
            entry.is_directory() ? void(fs::create_directory(copy))
                                 : fs::create_symlink(entry, copy);
        }
    }

    void playRound(Dice& dice) {
        chooseCircumstances(dice);
        setNow("2024-02-14T10:00:00");
        // The canary must read the same after all the inputs of the round, whatever paths a
        // damaged package may have named.
        folder.write("data/canary", "sings");
        for (int i = 0; i < (isLong() ? kLaunchesInRound : 1) && !HasFailure(); ++i)
            launchWithDamage(dice);

        options.useJava = false;
        package.reset();
        options.properties = desktop::Options::defaultProperties();
        run([&] { reloadWithDamage(dice); });
        options.useJava = true;

        EXPECT_EQ(files::read(folder.path("data/canary")), "sings");
        // The data folder is all that belongs here. Anything next to it, such as the `escaped`
        // path handed to `Damage::make`, was written by the game.
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            EXPECT_EQ(entry.path().filename(), "data") << "was written outside the data folder";
        }
    }

    // The script works from the round's folder, so a file written to a relative path lands where
    // `playRound` looks for strays. After a failure no further script runs.
    void run(const std::function<void()>& script) {
        if (HasFailure()) return;
        const int status = statusOf([&] {
            fs::current_path(folder.path());
            script();
            stop();
            test::takeWarnings("");
        });
        EXPECT_EQ(status, 0) << "the run failed on input " << m_tally->inputs << ", a mutation of "
                             << m_tally->lastFile;
    }

    Damage nextDamage(Dice& dice, const std::string& packageName) {
        Damage damage = Damage::make(dice, packageName, folder.path("escaped"));
        *m_tally = {m_tally->inputs + 1};
        // `copy` adds no terminator. The assignment above has zeroed the array, and its last byte
        // is left alone, so a longer name is cut to 99 characters.
        damage.file.copy(m_tally->lastFile, sizeof m_tally->lastFile - 1);
        return damage;
    }

    void apply(const Damage& damage) {
        // The link has to go first, or the write would follow it and damage the sound asset
        // itself.
        if (damage.isAsset()) fs::remove(m_assets.path(damage.file));
        damage.isAsset() ? m_assets.write(damage.file, damage.bytes)
                         : folder.write("data/" + damage.file, damage.bytes);
    }

    // Only assets are put back; damage in the data folder stays there.
    void undo(const Damage& damage) {
        if (!damage.isAsset()) return;
        fs::remove(m_assets.path(damage.file));
        fs::create_symlink(m_soundAssets + damage.file, m_assets.path(damage.file));
    }

    // Whole launches.

    void launchWithDamage(Dice& dice) {
        const Damage damage = nextDamage(dice, kPackage);
        if (damage.kind == Kind::Package) {
            // What an earlier launch unpacked must not stand in for the damaged package.
            files::removeFolder(options.dataFolder + kPackage);
            package = damage.bytes;
        } else {
            apply(damage);
        }
        // The legacy file is read only into a new store.
        if (damage.file == Damage::kLegacyFile) fs::remove(options.dataFolder + "Settings.db");
        // This comes after `apply`, so a saved file that was the chosen input can be mutated a
        // second time.
        damageSavedFiles(dice);
        // The seed is drawn in the parent. Dice thrown in the child would not advance the
        // parent's, and the next launch would repeat the same throws.
        run([this, seed = dice.seed()] {
            startGame();
            Monkey monkey(game(), seed);
            for (int moves = 0; moves < 40 && !director().hasEnded(); ++moves) monkey.move();
        });
        undo(damage);
    }

    void damageSavedFiles(Dice& dice) {
        for (const std::string file : {"Settings.db", "LocalData.db", "sandbox-purchases.txt"}) {
            const auto bytes = files::read(options.dataFolder + file);
            if (bytes && dice.percent(30))
                folder.write("data/" + file, Mutator(dice).binary(*bytes));
        }
    }

    // Inputs for a game that is running.

    void reloadWithDamage(Dice& dice) {
        fs::remove(options.dataFolder + "LocalData.db");
        startGame();
        const std::vector<Ref<Texture>> held = holdPictures();
        Monkey monkey(game(), dice.seed());
        for (int i = 0; i < (isLong() ? kReloadsInRound : kReloadsInShortRound); ++i) {
            expectProgress();
            // A blank scene holds no song, which `reloadCatalogue` depends on. The same is done
            // before `recover`, which may reload the catalogue too.
            show(make<Scene>());
            // Layouts and packages are kept by their paths, so each gets a path of its own.
            m_packageId = i + 2;
            // The name ends in the event and the resource ID that `unpack` sets, so the first
            // package is EventRes-1-2.
            const std::string name = format("EventRes-1-%d", m_packageId);
            const Damage damage = nextDamage(dice, name);
            apply(damage);
            director().handleEvent([&] { reload(damage, dice); });
            if (dice.percent(kPercentShown)) exercise(chooseScreen(dice, damage), monkey, dice);
            undo(damage);
            show(make<Scene>());
            director().handleEvent([&] { recover(damage, dice); });
            files::removeFolder(options.dataFolder + name);
        }
    }

    /// Or every change of scene would decode its pictures again.
    std::vector<Ref<Texture>> holdPictures() const {
        std::vector<Ref<Texture>> held;
        for (const char* pictures : {"images", "sheets"}) {
            for (const auto& entry : fs::directory_iterator(m_assets.path(pictures))) {
                if (entry.path().extension() == ".png")
                    held.emplace_back(textures().load(entry.path()));
            }
        }
        return held;
    }

    // Sends the file through the code that reads its kind. `recover` calls it again once the sound
    // asset is back, so it has to work for both.
    void reload(const Damage& damage, Dice& dice) {
        switch (damage.kind) {
            case Kind::Tiles: return reloadTiles();
            case Kind::Catalogue: return reloadCatalogue();
            case Kind::Themes: return void(ThemeManager::getInstance()->init());
            case Kind::Strings: return reloadStrings(damage.file);
            case Kind::Layout: return reloadLayout(damage.file);
            case Kind::Sheet: return reloadSheet(damage.file);
            case Kind::Legacy:
            case Kind::Stored: return reloadSavedGame(dice);
            case Kind::Package: return unpack(damage.file);
        }
    }

    // Most assets only need to be read again in their sound form. A layout or a package has also
    // changed the search paths, and a package may have left sheets in the cache whose files are
    // about to be removed.
    void recover(const Damage& damage, Dice& dice) {
        if (damage.isAsset() && damage.kind != Kind::Layout) reload(damage, dice);
        if (damage.kind != Kind::Layout && damage.kind != Kind::Package) return;
        resetSearchPaths({});
        GameData* data = GameData::getInstance();
        for (const char* sheet : {"EventLayerNet", "TileResNet"}) {
            ResourceHandler::getInstance()->unloadPlist(data->getEventResPath() + sheet + ".plist");
        }
        data->onEventResDownloadFailed(0, "it has served");
    }

    static void reloadTiles() {
        SongDataManager* songs = SongDataManager::shared();
        // The list gives up its ID, so it cannot pass for the song that is about to be loaded. The
        // catalogue must hold at least one song here.
        songs->getSongTileList()->setID(-1);
        songs->loadSong(songs->getSongDataList().front()->getID());
    }

    static void reloadStrings(const std::string& file) {
        MultiManager::getInstance()->init("db/language_support.json");
        // The file's name without its extension selects the language, so the strings in use are
        // those of the damaged file.
        MultiManager::getInstance()->changeLanguage(MultiManager::parse(fs::path(file).stem()));
    }

    void reloadLayout(const std::string& file) const {
        const std::string alias = format("layouts-%d", m_packageId);
        // The link may exist already: it outlives the child that made it, and the next round's
        // child counts from 2 again. Its target is relative and so leads to the layouts beside it,
        // the damaged one included.
        if (!fs::exists(m_assets.path(alias)))
            fs::create_directory_symlink("layouts", m_assets.path(alias));
        resetSearchPaths(alias);
        layout::load(fs::path(file).filename());
    }

    void resetSearchPaths(const std::string& first) const {
        files::setAssetsFolder(m_assets.path());
        files::addSearchPath(first);
        FileManager::addFileSearchPath(AppSettings::kFile, "SearchPaths");
    }

    static void reloadSheet(const std::string& file) {
        if (file.starts_with("particle/")) return ResourceHandler::getInstance()->loadParticles();
        // A sheet that is still loaded could hide the damaged file, so it is dropped before
        // loading.
        spriteFrames().unloadSheet(file);
        spriteFrames().loadSheet(file);
    }

    // Follows the order of dependence: the store is opened anew before the game data and the
    // managers are filled again.
    static void reloadSavedGame(Dice& dice) {
        Mutator mutator(dice);
        UserSave::create();
        GameData::getInstance()->initData();
        reloadCatalogue();
        ThemeManager::getInstance()->init();
        MultiManager::getInstance()->init("db/language_support.json");
        *DailyManager::getInstance() = DailyManager();
        // The extreme number and the mutated box state are stored before `initEventData` runs, so
        // that it meets them as it would meet a saved record.
        SqlManager::updateEventRecord({.EventId = 1,
                                       .BadgeNum = mutator.extremeNumber(),
                                       .EventBoxState = mutator.text("3&2&2&1&1")});
        GameData::getInstance()->initEventData(format("1-1-0-%d", INT_MAX));
    }

    // Takes the place of a download. The event must be set before the archive is reported, with
    // the ID that is part of the archive's name.
    void unpack(const std::string& archive) const {
        GameData* data = GameData::getInstance();
        data->setCurEventData({.EventId = 1, .EventResId = m_packageId, .EndTime = INT_MAX});
        data->setBoxStateVec(std::vector(kEventBoxes.size(), ClaimStateEnum::Claimable));
        data->onEventResDownloaded(options.dataFolder + archive);
    }

    static void exercise(Screen screen, Monkey& monkey, Dice& dice) {
        // Without songs the game ends while it loads.
        const std::vector<SongData*>& songs = SongDataManager::shared()->getSongDataList();
        if (songs.empty()) return;
        director().handleEvent([&] { open(screen, songs.front()); });
        director().handleEvent([&] { openDialogOf(screen, songs.front()); });
        monkey.wait(2);
        // One showing in twenty lasts at least 840 ticks and twenty moves; the others make do with
        // some 62 ticks and at most one move.
        const bool lingers = dice.percent(5);
        monkey.chaseTiles(lingers ? 600 : 60);
        monkey.wait(lingers ? 240 : 2);
        for (int moves = lingers ? 20 : dice.below(2); moves > 0; --moves) monkey.move();
        if (dice.percent(10)) director().draw();
        // The same monkey goes on with the next input, so no finger may stay down on a screen that
        // is about to go.
        monkey.liftAll();
    }

    // Members are initialised before the constructor's body runs, so this still gets the original
    // folder and not the links. The slash lets a file's name be appended directly.
    const std::string m_soundAssets = options.assetsFolder + "/";
    /// Links to the sound assets, but for the one that is damaged.
    test::TemporaryFolder m_assets;
    Shared<Tally> m_tally;
    int m_packageId = 0;
};

TEST_F(MutationCheck, DamagedInputsAreSurvived) {
    forEachRound(1, kRounds, [this](Dice& dice) { playRound(dice); });
    std::cout << m_tally->inputs << " mutated inputs\n";
}

}  // namespace
}  // namespace stress
