/*
 * Launches the game on prepared folders and options and checks how it starts: the screen it adapts
 * to, the old settings it imports, the stores it cannot read and the song list it cannot do
 * without. Several tests launch repeatedly on one data folder, so what one run saves is what the
 * next one finds. Others give each run its own folder to keep the runs apart. The last tests drive
 * the game with text commands and check the answers, and that equal runs give equal pictures and
 * sound.
 */
#include <unistd.h>

#include <filesystem>
#include <tuple>

#include "core/Codec.h"
#include "core/SqlManager.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "home/MainScene.h"
#include "tests/journeys/Journey.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Warnings.h"
#include "tools/drive/Commands.h"

using namespace engine;
using testing::HasSubstr;

namespace {

using Launch = test::Journey;

TEST_F(Launch, AdaptsToTheScreenAndTellsTheJavaSide) {
    options.size = {540, 1200};
    launch([&] {
        // The width becomes 720 and the height keeps the proportion: 1200 * 720 / 540 = 1600.
        EXPECT_EQ(windowSize(), (Size{720, 1600}));
        const std::string calls = drive::runCommand(game(), "calls");
        EXPECT_THAT(calls, HasSubstr(R"("FunctionLibrary.initAndroidData","args":["720","1600"])"));
        EXPECT_THAT(calls, HasSubstr(R"("e_game_open_cold")"));
        // The "calls" command above was already a look at the Java calls, so takeEvents sees only
        // what the trip to the background and back has sent. The cold start's event would
        // otherwise be in the list too.
        game().background();
        game().foreground();
        EXPECT_THAT(takeEvents(), testing::ElementsAre("e_game_open"));
    });
}

TEST_F(Launch, ImportsTheLegacySettingsOnlyOnce) {
    // Writes an old settings file that is marked as not yet restored, with the balance in the
    // encoded form that veskSaveData gives.
    const auto writeLegacyBalance = [&](const std::string& balance) {
        folder.write("UserDefault.json", R"({"key_data_restored": false, "diamonds_sec": ")" +
                                             veskSaveData(balance.data(), balance.size()) + "\"}");
    };
    writeLegacyBalance("777");
    launch([&] { EXPECT_EQ(diamonds(), 777); });
    // The file again says that it was not restored, now with another balance. Still seeing 777
    // shows that the second run did not import it.
    writeLegacyBalance("1");
    launch([&] { EXPECT_EQ(diamonds(), 777); });
}

TEST_F(Launch, SetsAnUnreadableStoreAsideAndTellsThePlayer) {
    folder.write(desktop::Host::kStoreFile, std::string(5000, 'x'));
    launch([&] {
        waitFor("toast");
        EXPECT_EQ(test::takeWarnings("could not be read"), 1);
        // With its progress set aside the game starts as for a new player, straight in the first
        // song.
        EXPECT_EQ(game().sceneName(), "GameScene");
    });
}

TEST_F(Launch, SetsAnUnreadableEventDatabaseAsideAndTellsThePlayer) {
    // Must outlive all the launches below, since each may ask it for the event's archive.
    test::HttpServer server;
    server.serve("/EventRes-1-1.zip",
                 {files::read(test::buildFolder() + "sample-event/EventRes-1-1.zip").value()});
    options.properties["content_host"] = server.url();
    const long long now = options.now;
    // The event began a minute before the game's own time and lasts another hour, so it is running
    // in every launch. Its numbers match the archive's name and the record with EventId 1.
    options.properties["remote.EventConfig"] = format("1-1-%lld-%lld", now - 60, now + 3600);
    const std::string kept = "LocalData.db.unreadable-";
    // An empty toast stands for a start on a readable database, which must give no warning.
    const auto start = [&](const std::string& toast) {
        launch([&] {
            if (!toast.empty()) waitFor("Your event progress could not be read. " + toast);
            EXPECT_EQ(test::takeWarnings(kept), toast.empty() ? 0 : 1);
            // Ends the run only when the event is in the database, so that a usable one is left
            // behind.
            waitUntil("the event's record",
                      [] { return SqlManager::loadEventRecordById(1).EventId; });
        });
    };
    const std::string noise(5000, 'x');
    folder.write("LocalData.db", noise);
    start("It was kept as " + kept + "1.");
    // Removes the fresh database of the first run. A folder then takes its name, which cannot be
    // opened as a database either and must be kept whole, under the next free number.
    files::removeFile(folder.path("LocalData.db"));
    folder.write("LocalData.db/inside", "mine");
    start("It was kept as " + kept + "2.");

    // Changes the database that the second start created. If the third start set it aside, the 77
    // would be gone at the end.
    editSave(
        [] { SqlManager::updateEventRecord({.EventId = 1, .EventResId = 1, .BadgeNum = 77}); });
    start("");
    // What was set aside must stay as it was, byte for byte, through the later starts.
    EXPECT_EQ(files::read(folder.path(kept + "1")), noise);
    EXPECT_EQ(files::read(folder.path(kept + "2/inside")), "mine");
    EXPECT_FALSE(std::filesystem::exists(folder.path(kept + "3")));
    editSave([] { EXPECT_EQ(SqlManager::loadEventRecordById(1).BadgeNum, 77); });
}

TEST_F(Launch, TellsOfEachStoreThatWasSetAsideInTurnInThePlayersLanguage) {
    // Serves no file, so the event's archive cannot be fetched; the warning about that is taken at
    // the end of each run.
    const test::HttpServer server;
    options.properties["content_host"] = server.url();
    const long long now = options.now;
    options.properties["remote.EventConfig"] = format("1-1-%lld-%lld", now - 60, now + 3600);
    const std::tuple<const char*, std::string, std::string> languages[] = {
        {"en", "Your progress could not be read. It was kept as Settings.db.unreadable-1.",
         "Your event progress could not be read. It was kept as LocalData.db.unreadable-1."},
        {"de",
         "Dein Spielstand konnte nicht gelesen werden. Er wurde als Settings.db.unreadable-1 "
         "aufbewahrt.",
         "Dein Event-Fortschritt konnte nicht gelesen werden. Er wurde als "
         "LocalData.db.unreadable-1 aufbewahrt."}};
    for (const auto& [locale, settingsStore, eventStore] : languages) {
        SCOPED_TRACE(locale);
        options.properties["locale"] = locale;
        // A folder for each language, so that the names of the kept files begin at 1 again.
        options.dataFolder = folder.path(locale);
        for (const char* file : {desktop::Host::kStoreFile, "LocalData.db"}) {
            folder.write(std::string(locale) + "/" + file, std::string(5000, 'x'));
        }
        launch([&, settingsStore = settingsStore, eventStore = eventStore] {
            waitFor(settingsStore);
            wait(2);
            // Both stores are unreadable from the start, yet the second message must wait: after
            // two seconds the first is still seen.
            EXPECT_TRUE(find(settingsStore));
            waitFor(eventStore);
            test::takeWarnings("could not be read");
            test::takeWarnings("EventRes-1-1");
        });
    }
}

TEST_F(Launch, AchievementsAreAnnouncedInTurnOnceTheSongIsOver) {
    launch([&] {
        game().autoplay(40);
        // By now the run has earned what is announced below, but no toast may cover the board
        // while it is played.
        EXPECT_EQ(find("toast"), nullptr);
        waitFor("Achievement: A new record");
        EXPECT_EQ(game().sceneName(), "GameRewardScene");
        waitFor("Achievement: First star");
    });
}

TEST_F(Launch, EndsWithOneLineThatNamesASongListWithoutSongs) {
    namespace fs = std::filesystem;
    fs::copy(options.assetsFolder, folder.path("assets"), fs::copy_options::recursive);
    options.assetsFolder = folder.path("assets");
    constexpr const char* kSongList = "assets/db/song_list.csv";
    // Empty where there is no file.
    const std::pair<const char*, const char*> lists[] = {{"", "is missing"},
                                                         {"index,id,title\n", "lists no song"},
                                                         {"index\r\n\r\n\n", "lists no song"}};
    for (const auto& [content, trouble] : lists) {
        SCOPED_TRACE(testing::PrintToString(content));
        *content ? void(folder.write(kSongList, content))
                 : void(fs::remove(folder.path(kSongList)));
        launch([&, trouble = trouble] {
            // The script still runs after the game has ended itself, which lets it read the exit
            // status.
            EXPECT_TRUE(director().hasEnded());
            EXPECT_EQ(director().exitStatus(), 1);
            EXPECT_THAT(test::loggedLines("db/song_list.csv"),
                        testing::ElementsAre(HasSubstr(trouble)));
        });
    }
}

TEST_F(Launch, AScriptGetsOneAnswerForEachLine) {
    options.useJava = false;
    launch([&] {
        // All lines go to one run in this order. An answer after a faulty line shows that the
        // error did not end the run, and only a part of each answer is compared.
        const std::pair<const char*, const char*> exchanges[] = {
            {"frames 2", R"({"scene":"GameScene","warnings":0})"},
            {"get key_game_count", R"("value":1,)"},
            {"get nothing", R"("value":null,)"},
            {"tree", R"({"class":"GameScene","name":"","tag":-1,"box":[0.0,0.0,720.0,1280.0])"},
            {"autoplay 3", R"("played":3,)"},
            {"down 1 x 2", R"("error":"usage: down ID X Y")"},
            {"frames -1", R"("error":)"},
            {"shot /nowhere/shot.png", R"("error":)"},
            {"dance", R"("error":"unknown command)"}};
        for (const auto& [line, answer] : exchanges) {
            EXPECT_THAT(drive::runCommand(game(), line), HasSubstr(answer));
        }
    });
}

TEST_F(Launch, AnAutoplayThatCannotGoOnAnswersAtOnceWithWhatItPlayedAndWhy) {
    options.useJava = false;
    launch([&] {
        // A wait in vain ends the run, and fails it, rather than holding up the tests.
        alarm(120);
        // The same request is made before, during and after a stay in the background. In between
        // it must play nothing and say why, and afterwards it must work again.
        const std::pair<const char*, const char*> exchanges[] = {
            {"frames 120", R"({"scene":"GameScene")"},
            {"autoplay 10", R"({"played":10,"scene":)"},
            {"background", R"({"scene":"GameScene")"},
            {"autoplay 10", R"({"played":0,"stopped":"the game is in the background","scene":)"},
            {"foreground", R"({"scene":"GameScene")"},
            {"autoplay 10", R"({"played":10,"scene":)"}};
        for (const auto& [line, answer] : exchanges) {
            EXPECT_THAT(drive::runCommand(game(), line), HasSubstr(answer)) << line;
        }
        // Cancels the pending alarm, which would otherwise end the process.
        alarm(0);
        director().replaceScene(MainScene::createScene());
        // One frame lets the scene change happen; the answer below already names the new scene.
        game().frames(1);
        EXPECT_THAT(drive::runCommand(game(), "autoplay 1"),
                    HasSubstr(R"({"played":0,"stopped":"no run","scene":"MainScene")"));
    });
}

TEST_F(Launch, OneSeedAndOneScriptGiveOneResult) {
    options.recordsSound = true;
    for (const std::string run : {"a", "b"}) {
        // On a shared folder the second run would start from the first one's save and open on
        // another scene.
        options.dataFolder = folder.path(run);
        launch([&] {
            game().autoplay(12);
            game().saveScreenshot(folder.path(run + ".png"));
            game().saveRecording(folder.path(run + ".wav"));
        });
    }
    for (const std::string kind : {".png", ".wav"}) {
        const auto first = files::read(folder.path("a" + kind));
        // A file that cannot be read gives an empty optional, and two of those are equal. Testing
        // the first one keeps two missing files from passing.
        EXPECT_TRUE(first && first == files::read(folder.path("b" + kind))) << kind;
    }
}

}  // namespace
