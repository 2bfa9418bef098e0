/*
 * Follows a timed event through GameData, from a config text such as "1-1-1000-500000" (event,
 * resources, start, end) over the download, check and unpacking of its art package to the badge
 * and box progress in the database. A test server, a settable clock and a data folder surround it.
 * `start` clears the event in memory and begins it again, so whatever shows afterwards was read
 * from disk or fetched. Tests then compare the package state, the number of announcements, the
 * server's requests and the files left behind.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <latch>

#include "core/AppSettings.h"
#include "core/FileManager.h"
#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/SqlManager.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Calendar.h"
#include "engine/base/Log.h"
#include "engine/base/WorkerThread.h"
#include "event/EventPackage.h"
#include "tests/support/DataFolderTest.h"
#include "tests/support/HttpServer.h"
#include "tests/support/JavaCalls.h"
#include "tests/support/SamplePackage.h"
#include "tests/support/Ticks.h"
#include "tests/support/Warnings.h"

using namespace engine;
using enum ClaimStateEnum;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

constexpr int kStart = 1000;
constexpr int kEnd = 500000;
// The numbers match the first two fields of the config that `start` uses.
constexpr const char* kArchivePath = "/EventRes-1-1.zip";
constexpr const char* kPackage = "EventRes-1-1/";

class TimedEvent : public test::DataFolderTest {
protected:
    TimedEvent() {
        // The clock reads `now` at each call, so a test moves time by assigning to it.
        calendar::replaceClock([this] { return now; });
        // The package's layout takes sheets from the game's own.
        files::setAssetsFolder(test::buildFolder() + "assets");
        FileManager::addFileSearchPath("Configs/Configs.plist", "SearchPaths");
        AppSettings::getInstance()->setOverride(AppSettings::kContentHost, server.url());
        notifications().observe(this, msg::kEventDownloaded, [this](Object*) { ++announcements; });
    }

    void servePackage(const test::ZipEntries& entries) {
        server.serve(kArchivePath, {test::zipOf(entries)});
    }

    /// As at a start of the app, when nothing is in memory.
    void start() {
        data.setCurEventData({});
        data.initEventData("1-1-1000-500000");
        // One tick is not enough: the download ends first, then a worker unpacks the archive and
        // hands its result back to the game thread.
        test::tick(3);
    }

    PackageState packageState() const { return data.getCurEventData().resState; }

    /// Whether anything of the package, whole or in part, is in the player's folder.
    bool leftAnything() const {
        return std::ranges::any_of(
            std::filesystem::directory_iterator(folder.path()), [](const auto& entry) {
                return entry.path().filename().string().starts_with("EventRes");
            });
    }

    // The caller must have stored a row for event 1 with a badge number of 77; finding it again
    // shows that the failed package left the progress alone.
    void expectBuiltInArtAndNothingLeft() {
        EXPECT_EQ(packageState(), PackageState::DownloadFailed);
        EXPECT_TRUE(data.isEventActive());
        EXPECT_EQ(data.getEventResPath(), "");
        EXPECT_FALSE(leftAnything());
        EXPECT_EQ(SqlManager::loadEventRecordById(1).BadgeNum, 77);
    }

    test::HttpServer server;
    GameData& data = *GameData::getInstance();
    std::time_t now = kStart;
    int announcements = 0;
};

TEST_F(TimedEvent, AnythingButFourNumbersIsNoEvent) {
    // Besides missing and extra fields, these cover letters in place of or after a number, and an
    // event id of 0.
    for (const char* config : {"", "5-2-1000", "5-2-1000-500000-1", "x-2-1000-500000",
                               "5-2-soon-500000", "5-2-1000-500000s", "0-2-1000-500000"}) {
        data.initEventData(config);
    }
    // Without an event these updates must neither change the data in memory nor write a row.
    data.updateEventBageNum(3, true);
    data.updateEventBoxState(0, Claimable);
    test::tick();
    EXPECT_EQ(data.getCurEventData(), EventData{});
    EXPECT_EQ(SqlManager::loadEventRecordById(5).EventId, 0);
    EXPECT_THAT(server.requests(), testing::IsEmpty());
    EXPECT_EQ(announcements, 0);
}

TEST_F(TimedEvent, ThePackageIsUnpackedOffTheGameThreadAndFetchedOnce) {
    // With a slash at the end of the host, the requested path must still begin with a single one.
    AppSettings::getInstance()->setOverride(AppSettings::kContentHost, server.url() + "/");
    server.serve(kArchivePath, {test::samplePackage()});
    data.setCurEventData({});
    data.initEventData("1-1-1000-500000");
    std::latch release(1);
    // The latch holds the worker, so unpacking has to queue behind this job. The download can then
    // finish and its posted work run while the archive is still there; if the game thread did the
    // unpacking, it would be gone already.
    EventPackage::worker().start([&release] { release.wait(); });
    BackgroundJob::waitForAll();
    runPostedWork();
    EXPECT_TRUE(files::exists(folder.path("EventRes-1-1.zip"))) << "the tick did not unpack it";
    EXPECT_EQ(packageState(), PackageState::None);
    // Has to come before the ticks, which otherwise could not see the package become ready.
    release.count_down();
    test::tick(2);
    EXPECT_EQ(packageState(), PackageState::Ready);
    EXPECT_EQ(announcements, 1);

    start();
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(packageState(), PackageState::Ready);
    EXPECT_EQ(data.getEventResPath(), folder.path("EventRes-1-1/"));
    EXPECT_TRUE(files::exists(data.getEventResPath() + "home_tab_icon_event.png"));
    // Two starts but one request: the second used the unpacked folder.
    EXPECT_THAT(server.requests(), ElementsAre(kArchivePath));
    EXPECT_FALSE(files::exists(folder.path("EventRes-1-1.zip")));
}

TEST_F(TimedEvent, RunsWithTheBuiltInArtWhenThereIsNothingToFetch) {
    // The server has nothing at the archive's path, and the empty host leaves nowhere to ask. Both
    // end in the same state, and each start is still announced.
    for (const std::string& host : {server.url(), std::string()}) {
        AppSettings::getInstance()->setOverride(AppSettings::kContentHost, host);
        start();
        EXPECT_EQ(packageState(), PackageState::DownloadFailed);
        EXPECT_TRUE(data.isEventActive());
        EXPECT_EQ(data.getEventResPath(), "");
    }
    EXPECT_EQ(announcements, 2);
}

TEST_F(TimedEvent, AnUnfitPackageGivesTheBuiltInArtLeavesNothingAndIsFetchedAgain) {
    SqlManager::createEventRecordTable();
    SqlManager::insertEventRecord({.EventId = 1, .EventResId = 1, .BadgeNum = 77});
    const test::TemporaryFolder elsewhere;
    for (const auto& [what, reply, why] : test::hostilePackages(server, elsewhere)) {
        SCOPED_TRACE(what);
        const std::size_t asked = server.requests().size();
        // Counts the log lines that give this reason. The log is not emptied between rounds, so
        // the test compares the count before and after a start.
        const auto told = [&why = why] {
            return std::ranges::count_if(
                test::loggedLines("the built-in art serves"),
                [&why](const std::string& line) { return line.find(why) != std::string::npos; });
        };
        const auto toldBefore = told();
        server.serve(kArchivePath, reply);
        start();
        test::takeWarnings("");
        expectBuiltInArtAndNothingLeft();
        EXPECT_EQ(told(), toldBefore + 1);

        start();
        test::takeWarnings("");
        // One request for each of the two starts: a failure is not remembered.
        EXPECT_EQ(server.requests().size(), asked + 2) << "fetched again at the next start";
    }
    EXPECT_THAT(server.requests(), testing::Not(testing::Contains(test::kElsewhere)));
}

TEST_F(TimedEvent, AFolderFromBeforeIsCheckedAndFetchedAgainWhenUnfit) {
    // An empty folder and one with a single empty file are both unfit, though the folder's name is
    // right. Each has to be replaced by a fetched package.
    for (const char* file : {"", "home_tab_icon_event.png"}) {
        std::filesystem::remove_all(folder.path("EventRes-1-1"));
        std::filesystem::create_directory(folder.path("EventRes-1-1"));
        if (*file) folder.write(kPackage + std::string(file), "");
        server.serve(kArchivePath, {test::samplePackage()});
        start();
        test::takeWarnings("");
        EXPECT_EQ(packageState(), PackageState::Ready);
        EXPECT_TRUE(files::exists(folder.path("EventRes-1-1/event_bg.png")));
    }
    folder.write("EventRes-1-1.zip", "left beside a whole package");
    start();
    EXPECT_EQ(packageState(), PackageState::Ready);
    EXPECT_FALSE(files::exists(folder.path("EventRes-1-1.zip")));
    // One request for each unfit folder. The last start found a whole package, so it only removed
    // the stray archive and fetched nothing.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(TimedEvent, APackageCannotReachThePlayersData) {
    // The names aim at the database directly, at the database by climbing out of the package's
    // folder, and at the archive itself. The harmless entry before them must not stay behind
    // either.
    for (const std::string name :
         {"LocalData.db", "EventRes-1-1/../LocalData.db", "EventRes-1-1.zip"}) {
        servePackage({{"EventRes-1-1/art", "x"}, {name, "junk"}});
        start();
        EXPECT_EQ(test::takeWarnings("outside the target folder: " + name), 1);
        EXPECT_EQ(packageState(), PackageState::DownloadFailed);
        EXPECT_FALSE(leftAnything());
        // The row can still be loaded, so "junk" did not replace the database.
        EXPECT_EQ(SqlManager::loadEventRecordById(1).EventId, 1);
    }
}

TEST_F(TimedEvent, SavedProgressSurvivesARestartAndBelongsToItsEvent) {
    start();
    data.updateEventBageNum(100, false);
    data.updateEventBoxState(0, Claimed);
    data.updateEventBoxState(1, Claimable);
    // There are five boxes, 0 to 4; an index outside them is ignored.
    for (const int index : {-1, 5}) data.updateEventBoxState(index, Claimed);
    // With true the number is added, 100 + 4 = 104. With false it can only raise the total, so the
    // 1 that follows changes nothing.
    data.updateEventBageNum(4, true);
    data.updateEventBageNum(1, false);

    data.initEventData("6-2-1000-500000");
    // Another event begins without the progress of the one before.
    EXPECT_EQ(data.getCurEventData(), (EventData{6, 2, kStart, kEnd}));
    test::tick(2);
    EXPECT_EQ(data.getBoxStateVec(), std::vector(5, Locked));

    start();
    EXPECT_EQ(data.getCurEventData().BadgeNum, 104);
    // The text holds the states as numbers: 3 is Claimed, 2 Claimable and 1 Locked.
    EXPECT_EQ(data.getCurEventData().EventBoxState, "3&2&1&1&1");
}

TEST_F(TimedEvent, EachStepOfABoxIsReportedOnce) {
    start();
    test::JavaCalls calls;
    // The repeated Claimable changes nothing and so must not be reported again.
    for (const auto state : {Claimable, Claimable, Claimed}) data.updateEventBoxState(1, state);
    EXPECT_THAT(calls.take(), ElementsAre(StartsWith("logEvent e_event_box_get"),
                                          StartsWith("logEvent e_event_box_claim")));
}

TEST_F(TimedEvent, AShortOrGarbledBoxTextIsFilledUpWithLockedBoxes) {
    SqlManager::createEventRecordTable();
    // 9 is no state and reads as Locked, as do the two boxes that the text lacks.
    SqlManager::insertEventRecord({.EventId = 1, .EventBoxState = "3&9&2"});
    start();
    EXPECT_THAT(data.getBoxStateVec(), ElementsAre(Claimed, Locked, Claimable, Locked, Locked));
}

TEST_F(TimedEvent, IsActiveAndCountsDownOnlyWithinItsTime) {
    start();
    // Both ends count as within the event. At the start 499000 seconds are left, 5 days and 18
    // full hours. Exactly 86400 seconds still show as 24 hours, days appear above that, and 3599
    // seconds round down to 59 minutes.
    const std::pair<std::time_t, std::string> cases[] = {
        {kStart - 1, ""},         {kStart, "5D 18H"},      {kEnd - 90060, "1D 1H"},
        {kEnd - 86400, "24H 0M"}, {kEnd - 3599, "0H 59M"}, {kEnd, "0H 0M"},
        {kEnd + 1, ""},
    };
    for (const auto& [time, left] : cases) {
        now = time;
        EXPECT_EQ(data.getEventLeftTime(), left);
        EXPECT_EQ(data.isEventActive(), !left.empty()) << time;
    }
}

}  // namespace
