#include <gmock/gmock.h>

#include "core/AppSettings.h"
#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/SqlManager.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Calendar.h"
#include "tests/support/DataFolderTest.h"
#include "tests/support/HttpServer.h"
#include "tests/support/JavaCalls.h"
#include "tests/support/Ticks.h"
#include "tests/support/Warnings.h"
#include "tests/support/Zip.h"

using namespace engine;
using enum ClaimStateEnum;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

constexpr int kStart = 1000;
constexpr int kEnd = 500000;

class TimedEvent : public test::DataFolderTest {
protected:
    TimedEvent() {
        calendar::replaceClock([this] { return now; });
        AppSettings::getInstance()->setOverride(AppSettings::kContentHost, server.url());
        notifications().observe(this, msg::kEventDownloaded, [this](Object*) { ++announcements; });
    }

    void servePackage(const test::ZipEntries& entries) {
        server.serve("/EventRes-5-2.zip", {test::zipOf(entries)});
    }

    /// As at a start of the app, when nothing is in memory.
    void start() {
        data.setCurEventData({});
        data.initEventData("5-2-1000-500000");
        test::tick(2);
    }

    PackageState packageState() const { return data.getCurEventData().resState; }

    test::HttpServer server;
    GameData& data = *GameData::getInstance();
    std::time_t now = kStart;
    int announcements = 0;
};

TEST_F(TimedEvent, AnythingButFourNumbersIsNoEvent) {
    for (const char* config : {"", "5-2-1000", "5-2-1000-500000-1", "x-2-1000-500000",
                               "5-2-soon-500000", "5-2-1000-500000s", "0-2-1000-500000"}) {
        data.initEventData(config);
    }
    data.updateEventBageNum(3, true);
    data.updateEventBoxState(0, Claimable);
    test::tick();
    EXPECT_EQ(data.getCurEventData(), EventData{});
    EXPECT_EQ(SqlManager::loadEventRecordById(5).EventId, 0);
    EXPECT_THAT(server.requests(), testing::IsEmpty());
    EXPECT_EQ(announcements, 0);
}

TEST_F(TimedEvent, ThePackageIsFetchedOnce) {
    AppSettings::getInstance()->setOverride(AppSettings::kContentHost, server.url() + "/");
    servePackage({{"EventRes-5-2/event_bg.png", "art"}});
    for (const int starts : {1, 2}) {
        start();
        EXPECT_EQ(announcements, starts);
        EXPECT_EQ(packageState(), PackageState::Ready);
        EXPECT_EQ(files::read(data.getEventResPath() + "event_bg.png"), "art");
    }
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(files::exists("EventRes-5-2.zip"));
}

TEST_F(TimedEvent, RunsWithTheBuiltInArtWhenThereIsNothingToFetch) {
    for (const std::string& host : {server.url(), std::string()}) {
        AppSettings::getInstance()->setOverride(AppSettings::kContentHost, host);
        start();
        EXPECT_EQ(packageState(), PackageState::DownloadFailed);
        EXPECT_TRUE(data.isEventActive());
        EXPECT_EQ(data.getEventResPath(), "");
    }
    EXPECT_EQ(announcements, 2);
}

TEST_F(TimedEvent, AHalfExtractedPackageIsRemovedAndFetchedAgain) {
    servePackage({{"EventRes-5-2/stale", "x"}, {"EventRes-5-2/no/folder", "x"}});
    start();
    test::takeWarnings("can not open destination file");
    EXPECT_TRUE(files::exists("EventRes-5-2/stale"));
    EXPECT_FALSE(data.isEventActive());
    EXPECT_EQ(announcements, 1);

    servePackage({{"EventRes-5-2/fresh", "x"}});
    start();
    EXPECT_EQ(packageState(), PackageState::Ready);
    EXPECT_FALSE(files::exists("EventRes-5-2/stale"));
}

TEST_F(TimedEvent, APackageCannotReachThePlayersData) {
    for (const std::string name :
         {"LocalData.db", "EventRes-5-2/../LocalData.db", "EventRes-5-2.zip"}) {
        servePackage({{"EventRes-5-2/art", "x"}, {name, "junk"}});
        start();
        EXPECT_EQ(test::takeWarnings("outside the target folder: " + name), 1);
        EXPECT_EQ(packageState(), PackageState::None);
        EXPECT_FALSE(files::exists("EventRes-5-2/art"));
        EXPECT_EQ(SqlManager::loadEventRecordById(5).EventId, 5);
    }
}

TEST_F(TimedEvent, SavedProgressSurvivesARestartAndBelongsToItsEvent) {
    start();
    data.updateEventBageNum(100, false);
    data.updateEventBoxState(0, Claimed);
    data.updateEventBoxState(1, Claimable);
    for (const int index : {-1, 5}) data.updateEventBoxState(index, Claimed);
    data.updateEventBageNum(4, true);
    data.updateEventBageNum(1, false);

    data.initEventData("6-2-1000-500000");
    EXPECT_EQ(data.getCurEventData(), (EventData{6, 2, kStart, kEnd}));
    EXPECT_EQ(data.getBoxStateVec(), std::vector(5, Locked));

    start();
    EXPECT_EQ(data.getCurEventData().BadgeNum, 104);
    EXPECT_EQ(data.getCurEventData().EventBoxState, "3&2&1&1&1");
}

TEST_F(TimedEvent, EachStepOfABoxIsReportedOnce) {
    start();
    test::JavaCalls calls;
    for (const auto state : {Claimable, Claimable, Claimed}) data.updateEventBoxState(1, state);
    EXPECT_THAT(calls.take(), ElementsAre(StartsWith("logEvent e_event_box_get"),
                                          StartsWith("logEvent e_event_box_claim")));
}

TEST_F(TimedEvent, AShortOrGarbledBoxTextIsFilledUpWithLockedBoxes) {
    SqlManager::createEventRecordTable();
    SqlManager::insertEventRecord({.EventId = 5, .EventBoxState = "3&9&2"});
    start();
    EXPECT_THAT(data.getBoxStateVec(), ElementsAre(Claimed, Locked, Claimable, Locked, Locked));
}

TEST_F(TimedEvent, IsActiveAndCountsDownOnlyWithinItsTime) {
    start();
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
