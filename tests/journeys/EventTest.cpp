/*
 * Runs the timed event from its configuration and package download to the claimed box, with a
 * local HTTP server as the content host. The constructor writes the options, a test adds what the
 * server answers and what the save holds, and launch then plays a script. The folder stays between
 * the launches of a test, so a later launch can show what was kept, what was fetched again and
 * what was paid. Without a package to fetch, the game uses its built-in art.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "core/GameData.h"
#include "core/PlatformFunc.h"
#include "core/SqlManager.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/ui/LoadingBar.h"
#include "event/EventPackage.h"
#include "tests/journeys/TabJourney.h"
#include "tests/support/HttpServer.h"
#include "tests/support/SamplePackage.h"
#include "tests/support/Warnings.h"

using namespace engine;
using testing::EndsWith;
using testing::IsSupersetOf;
using Delivery = test::HttpServer::Delivery;

namespace {

constexpr int kStartDiamonds = 30;
constexpr const char* kArchivePath = "/EventRes-1-1.zip";
constexpr const char* kRedDot = "home_icon_dot.png";
constexpr const char* kEventButton = "home_tab_img_time_bg.png";
constexpr int kNotch = 80;

class Event : public test::TabJourney {
protected:
    Event() {
        const long long now = options.now;
        // The last two numbers are start and end in seconds. The end lies 185000 s ahead: 2 days
        // and 3 hours take 183600, and the 1400 left over keep the shown "2D 3H" steady while a
        // test runs.
        options.properties["remote.EventConfig"] = format("1-1-%lld-%lld", now - 60, now + 185000);
        options.properties["content_host"] = server.url();
        beReturningPlayer(kStartDiamonds);
    }

    static GameData& data() { return *GameData::getInstance(); }

    void haveBadges(int badges) {
        editSave([badges] {
            SqlManager::createEventRecordTable();
            SqlManager::updateEventRecord({.EventId = 1, .EventResId = 1, .BadgeNum = badges});
        });
    }

    void haveSeenGuide() {
        editSave([] { data().setShowEventGuide(true); });
    }

    // Waits, so calling it also makes sure that the event has started and its button stands.
    Node* eventButton() { return waitFor(kEventButton)->parent(); }
    Node* box(int number) { return waitFor(format("Btn_Box_%d", number)); }
    std::string shown(const std::string& name) { return waitFor(name)->shownText(); }
    std::string background() { return waitFor("Img_Bg")->shownImage(); }

    void openEvent() {
        tap(eventButton());
        waitFor("EventLayer");
    }

    void expectNoEvent() {
        // An event could still start late, so its absence is checked after 10 s.
        wait(10);
        EXPECT_FALSE(data().isEventActive());
        EXPECT_FALSE(find(kEventButton));
    }

    test::HttpServer server;
};

TEST_F(Event, RunsFromTheDownloadToABoxThatStaysClaimed) {
    server.serve(kArchivePath, {test::samplePackage()});
    // 29 is one short of the first box at 30, so no red dot shows until the game has added its
    // badges.
    haveBadges(29);
    launch([this] {
        EXPECT_THAT(eventButton()->shownImage(), EndsWith("EventRes-1-1/home_tab_icon_event.png"));
        EXPECT_FALSE(find(kRedDot, eventButton()));

        tap(find("Play", find("SongListTopItem")));
        waitForScene("GameScene");
        game().autoplay(9999);
        waitForScene("GameRewardScene");
        const int badges = data().getGameBadgeNum();
        ASSERT_GT(badges, 0);
        waitFor("Btn_Home");
        wait(2);
        tap("Btn_Home");
        waitFor(data().getEventResPath() + "home_top_icon_badge.png");
        waitUntilGone("CollectStarsDialog");
        // Either dialog may follow, or none, so back is pressed as long as one stands; the wait is
        // the loop's first step and runs once.
        for (wait(0.5f); find("UnlockSongsDialog") || find("RateUsDialog");) pressBack();
        EXPECT_TRUE(find(kRedDot, eventButton()));

        openEvent();
        // At first a tap does not close the guide; by 1.2 s it does.
        wait(1.2f);
        tap("Btn_GuideClose");
        EXPECT_THAT(background(), EndsWith("EventRes-1-1/event_bg.png"));
        EXPECT_EQ(shown("Text_BadgeNum"), std::to_string(29 + badges));
        EXPECT_EQ(shown("Text_Time"), "2D 3H");

        const int before = diamonds();
        tap("Btn_Claim");
        waitUntilGone("CollectRewardDialog");
        tap("Btn_Close");
        wait(1);
        EXPECT_TRUE(hasDiamonds(before + 10));
        EXPECT_FALSE(find(kRedDot, eventButton()));
        EXPECT_THAT(takeEvents(),
                    IsSupersetOf({"e_event_box_get", "e_event_click", "e_event_box_claim"}));
    });
    launch([this] {
        openEvent();
        EXPECT_FALSE(find("Node_Guide"));
        EXPECT_THAT(background(), EndsWith("EventRes-1-1/event_bg.png"));
        EXPECT_GT(std::stoi(shown("Text_BadgeNum")), 29);
        EXPECT_TRUE(find("event_img_box_1_3.png", box(1)));
        tap(box(1));
        EXPECT_FALSE(find("CollectRewardDialog"));
    });
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Event, ABoxPaysOnceEvenWhenTheGameIsClosedUnderItsDiamonds) {
    // 240 badges reach boxes 1 to 3, worth 10, 20 and 40, but not box 5, so tapping that one shows
    // its content.
    haveBadges(240);
    haveSeenGuide();
    launch([this] {
        openEvent();
        tap(box(5));
        wait(0.2f);
        EXPECT_EQ(find("+200", box(5))->parent()->scaleX(), 1);

        // Two taps arrive together and a third follows the payout; the wait gives a second payment
        // time to show before the balance must be 30 + 40.
        tapTogether(box(3), box(3));
        waitUntilGone("CollectRewardDialog");
        tap(box(3));
        wait(3);
        EXPECT_EQ(diamonds(), kStartDiamonds + 40);
        EXPECT_EQ(find("Node_Light")->position(), box(2)->position());

        tapTogether(box(1), box(2));
        EXPECT_FALSE(find("Node_Light"));
        // The script ends while the diamonds are still being handed out, so the next launch must
        // find both boxes claimed and 30 + 40 + 10 + 20 = 100 stored.
        EXPECT_TRUE(find("CollectRewardDialog"));
    });
    launch([this] {
        openEvent();
        EXPECT_EQ(findAll("event_img_box_1_3.png").size(), 3u);
        EXPECT_EQ(diamonds(), kStartDiamonds + 40 + 10 + 20);
    });
}

TEST_F(Event, ABoxWhoseRecordAKillCutOffIsClaimedAndPaidOnce) {
    haveBadges(240);
    haveSeenGuide();
    // The record as it is before the claim, which a kill after the diamonds are stored leaves.
    const std::string unclaimed = files::read(folder.path("LocalData.db")).value();
    launch([this] {
        openEvent();
        tap(box(1));
        waitUntilGone("CollectRewardDialog");
        EXPECT_EQ(diamonds(), kStartDiamonds + 10);
    });
    // Puts back just the box record; the diamonds are stored elsewhere and keep the 10. The box
    // then looks unclaimed, and tapping it must mark it without paying again.
    folder.write("LocalData.db", unclaimed);
    launch([this] {
        openEvent();
        tap(box(1));
        wait(3);
        EXPECT_EQ(findAll("event_img_box_1_3.png").size(), 1u);
        EXPECT_EQ(diamonds(), kStartDiamonds + 10);
    });
}

TEST_F(Event, TheBarStandsAtTheLastBoxReached) {
    haveSeenGuide();
    launch([this] {
        // Called for its wait alone: the event data is ready once the button stands.
        eventButton();
        // Badges, the bar's percentage and the last box reached. The numbers sit around the
        // limits: 29 and 30 around the first box, 999 and 1000 around the last, and 499 still
        // counts as box 3.
        const std::tuple<int, int, int> steps[] = {{29, 13, 0},  {30, 30, 1},  {100, 49, 2},
                                                   {499, 66, 3}, {999, 83, 4}, {1000, 100, 5}};
        for (const auto& [badges, percent, box] : steps) {
            // The call adds to the number held, so it is given the difference: from 30 to 100 it
            // adds 70.
            data().updateEventBageNum(badges - data().getCurEventData().BadgeNum, false);
            openEvent();
            EXPECT_EQ(dynamic_cast<LoadingBar&>(*find("LoadingBar")).percent(), percent);
            const Node* point = find("Img_Point");
            EXPECT_EQ(point != nullptr, badges < 1000);
            if (point && box > 0) {
                const Node* reached = find(format("Btn_Box_%d", box));
                EXPECT_NEAR(point->worldBox().center().x, reached->worldBox().center().x, 2) << box;
            }
            tap("Btn_Close");
        }
    });
}

TEST_F(Event, TheGuidePlaysOutAndNoTouchReachesTheHomeScreen) {
    launch([this] {
        const Vec2 play = find("Play", waitFor("SongListTopItem"))->worldBox().center();
        openEvent();
        // The guide has just begun, so none of these taps may close it or the screen beneath;
        // after 1.2 s a tap on the mask does.
        for (const char* name : {"Btn_GuideClose", "Img_Mask", "Btn_Close"}) tap(name);
        EXPECT_TRUE(find("Node_Guide"));
        wait(1.2f);
        tap("Img_Mask");
        EXPECT_FALSE(find("Node_Guide"));

        // The Play button lies under the event screen and must get nothing. The same point starts
        // a game at the end, which proves that it was the right one.
        tap(play);
        openTab(HomeTabType::Settings);
        wait(0.5f);
        EXPECT_EQ(game().sceneName(), "MainScene");
        EXPECT_FALSE(find("SettingLayer"));

        tap("Btn_Guide");
        wait(1.2f);
        tap("Btn_GuideClose");
        tap("Btn_Close");
        tap(play);
        waitForScene("GameScene");
    });
}

TEST_F(Event, ANotchLowersTheHeaderOnceWhateverTheLayout) {
    options.properties["notch"] = std::to_string(kNotch);
    server.serve(kArchivePath, {test::samplePackage()});
    haveSeenGuide();
    const std::string layout = "EventRes-1-1/EventLayerNet.csb";
    // The changes build up in one folder: the first launch uses the layout as it came, the second
    // has its header node renamed, and the third has no layout file and falls back to the built-in
    // screen.
    const std::function<void()> layouts[] = {
        [] {},
        [&] {  // One that hangs its header from a node of its own.
            std::string text = files::read(folder.path(layout)).value();
            text.replace(text.find("Node_Top"), 8, "Node_Head");
            folder.write(layout, text);
        },
        [&] { files::removeFile(folder.path(layout)); }};
    for (const auto& changeLayout : layouts) {
        SCOPED_TRACE(&changeLayout - layouts);
        launch([&] {
            const char* const header[] = {"Btn_Close", "Btn_Guide", "Img_GuideTitle", "Text_Time"};
            const auto tops = [&] {
                openEvent();
                std::vector<float> measured;
                for (const char* name : header) measured.push_back(waitFor(name)->worldBox().top());
                tap("Btn_Close");
                return measured;
            };
            // The package has to be there before its layout can be changed, and the change has to
            // come before the screen opens and reads it.
            eventButton();
            changeLayout();
            const std::vector<float> lowered = tops();
            // The same screen without a notch gives the measure: a header lowered twice would
            // differ by 160, one not lowered by 0.
            PlatformFunc::getInstance()->setTopNotchHeight(0);
            const std::vector<float> plain = tops();
            for (std::size_t piece = 0; piece < std::size(header); ++piece) {
                EXPECT_EQ(plain[piece] - lowered[piece], kNotch) << header[piece];
            }
            test::takeWarnings("EventLayerNet.csb");
        });
    }
}

TEST_F(Event, AFailedDownloadGivesTheBuiltInArtWithinAMinute) {
    const std::string package = test::samplePackage();
    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // any more.
    const std::string refusingHost = test::HttpServer().url();
    server.serve(std::string("/cut") + kArchivePath, {package, Delivery::CutOff});
    server.serve(std::string("/stalled") + kArchivePath, {package, Delivery::Stall});
    // A byte every 2 s is never silent for long enough to time out.
    server.serve(std::string("/trickling") + kArchivePath,
                 {package, Delivery::Trickle, 200, "", 1, std::chrono::seconds(2)});
    for (const std::string& host : {server.url("/missing"), refusingHost, server.url("/cut"),
                                    server.url("/stalled"), server.url("/trickling")}) {
        SCOPED_TRACE(host);
        options.properties["content_host"] = host;
        const auto start = std::chrono::steady_clock::now();
        launch([this] {
            openEvent();
            EXPECT_EQ(background(), "event_stage_bg.png");
        });
        // At a byte every 2 s a minute brings about 30 bytes, so only a limit on the whole
        // download ends the last case in time.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1));
    }
    // Four of the five hosts are paths of this server; the refusing one never reaches it. One
    // request for each of the four also means that a failure is not retried within the start.
    EXPECT_EQ(server.requests().size(), 4u);
}

/// Whether libcurl is mapped into this process.
bool holdsLibcurl() {
    std::ifstream maps("/proc/self/maps");
    const std::string mapped{std::istreambuf_iterator<char>(maps), {}};
    // Checks that the map was read at all: an empty text would also lack libcurl and look like the
    // right answer.
    EXPECT_THAT(mapped, testing::HasSubstr("libvelquorandis"));
    return mapped.find("/libcurl") != std::string::npos;
}

TEST_F(Event, LibcurlIsLoadedOnlyByTheFirstDownload) {
    server.serve(kArchivePath, {test::samplePackage()});
    // Without a host there is nothing to download. This launch must come first, since a library
    // may stay mapped once it has been loaded.
    options.properties.erase("content_host");
    launch([this] {
        tap(find("Play", find("SongListTopItem")));
        waitForScene("GameScene");
        EXPECT_EQ(game().autoplay(40), 40);
        EXPECT_TRUE(data().isEventActive()) << "the built-in art serves";
        EXPECT_FALSE(holdsLibcurl());
    });
    options.properties["content_host"] = server.url();
    launch([this] {
        openEvent();
        EXPECT_THAT(background(), EndsWith("EventRes-1-1/event_bg.png"));
        EXPECT_TRUE(holdsLibcurl());
    });
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Event, AMalformedConfigurationGivesNoEvent) {
    options.properties["remote.EventConfig"] = "1-1-soon";
    launch([this] { expectNoEvent(); });
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(Event, AMalformedConfigurationIsQuotedWithWhatATerminalWouldObeyEscaped) {
    // ESC ]0; up to BEL sets a terminal's title and ESC [2J clears its screen. The log line has to
    // show these control bytes as the visible characters \x1b and \x07, which the raw strings
    // below spell out.
    options.properties["remote.EventConfig"] = "1-1-\x1B]0;owned\x07-\x1B[2J";
    launch([this] {
        expectNoEvent();
        EXPECT_THAT(test::loggedLines("[Event] no event"),
                    testing::ElementsAre(R"([Event] no event: the configuration )"
                                         R"("1-1-\x1b]0;owned\x07-\x1b[2J" is malformed)"));
    });
}

TEST_F(Event, ABadPackageHarmsNothingAndIsFetchedAgain) {
    haveBadges(77);
    haveSeenGuide();
    const std::string package = test::samplePackage();
    const std::string store = std::string("EventRes-1-1/../") + desktop::Host::kStoreFile;
    // A package cut in half, one with four bytes overwritten, and two whose entries are named
    // after the game's own files, the last by climbing out of the package folder.
    std::vector<test::HttpServer::Reply> replies = {
        {package.substr(0, package.size() / 2)},
        {std::string(package).replace(90000, 4, "junk")},
        {test::zipOf({{"LocalData.db", "junk"}})},
        {test::zipOf({{store, "junk"}})},
    };
    const test::TemporaryFolder elsewhere;
    for (const auto& hostile : test::hostilePackages(server, elsewhere))
        replies.push_back(hostile.reply);
    for (const auto& reply : replies) {
        server.serve(kArchivePath, reply);
        launch([this] {
            openEvent();
            EXPECT_EQ(background(), "event_stage_bg.png");
            EXPECT_EQ(shown("Text_BadgeNum"), "77");
            EXPECT_EQ(eventButton()->shownImage(), "home_tab_icon_event.png");
            // Nothing of a refused package may stay, neither the archive nor a folder half
            // unpacked, or the next start could take it for a kept one.
            for (const char* left : {"EventRes-1-1", "EventRes-1-1.zip", "EventRes-1-1.unpacking"})
                EXPECT_FALSE(std::filesystem::exists(files::writableFolder() + left)) << left;
            test::takeWarnings("");
        });
    }
    server.serve(kArchivePath, {package});
    launch([this] {
        openEvent();
        EXPECT_THAT(background(), EndsWith("EventRes-1-1/event_bg.png"));
        EXPECT_EQ(shown("Text_BadgeNum"), "77");
        EXPECT_EQ(diamonds(), kStartDiamonds);
    });
    EXPECT_EQ(std::ranges::count(server.requests(), kArchivePath), std::ssize(replies) + 1)
        << "each start fetches the package again";
    EXPECT_THAT(server.requests(), testing::Not(testing::Contains(test::kElsewhere)));
}

// What another program wrote to the kept folder is never read whole: the folder meets the limits of
// a download at every start.
TEST_F(Event, AKeptPackageBeyondTheLimitsOfADownloadIsFetchedAgain) {
    constexpr ZipLimits kLimits = EventPackage::kLimits;
    const std::string package = folder.path("EventRes-1-1/");
    const test::TemporaryFolder elsewhere;
    const std::string picture = elsewhere.write("event_bg.png", test::sampleFile("event_bg.png"));
    // Sparse, so that only a reading fills it.
    std::filesystem::resize_file(picture, kLimits.bytes);
    const std::pair<const char*, std::function<void()>> harms[] = {
        {"a picture followed by zeros",
         [&] { std::filesystem::resize_file(package + "event_bg.png", kLimits.bytes + 1); }},
        {"stray files",
         [&] {
             // As many stray files as a package may have entries, so together with its own files
             // the folder exceeds the limit.
             for (std::uint64_t i = 0; i < kLimits.entries; ++i)
                 std::ofstream(package + format("stray_%llu", static_cast<unsigned long long>(i)));
         }},
        {"a link to a picture elsewhere",
         [&] {
             std::filesystem::remove(package + "event_bg.png");
             std::filesystem::create_symlink(picture, package + "event_bg.png");
         }},
    };
    server.serve(kArchivePath, {test::samplePackage()});
    haveSeenGuide();
    launch([this] { eventButton(); });
    for (const auto& [what, harm] : harms) {
        SCOPED_TRACE(what);
        // Done between two launches; the next start finds the folder unfit and fetches a whole
        // package, which the following harm starts from.
        harm();
        launch([this] {
            openEvent();
            EXPECT_THAT(background(), EndsWith("EventRes-1-1/event_bg.png"));
            EXPECT_EQ(std::filesystem::file_size(data().getEventResPath() + "event_bg.png"),
                      test::sampleFile("event_bg.png").size());
            EXPECT_EQ(test::loggedLines("was unfit").size(), 1u);
        });
    }
    EXPECT_EQ(std::ranges::count(server.requests(), kArchivePath), std::ssize(harms) + 1);
}

TEST_F(Event, APackagesPicturesShowAtTheSizeOfTheBuiltInArt) {
    // With the rest of the sample these take 60 of the 64 MiB that a package's pictures may take.
    const std::string huge = test::pictureOf(2048, 2048);
    // At 4 bytes a pixel one picture takes 2048 * 2048 * 4 bytes, or 16 MiB, so the two take 32 of
    // the 60.
    server.serve(kArchivePath,
                 {test::sampleWith({{"home_tab_icon_event.png", huge}, {"event_bg.png", huge}})});
    haveSeenGuide();
    launch([this] {
        Node* button = eventButton();
        EXPECT_THAT(button->shownImage(), EndsWith("EventRes-1-1/home_tab_icon_event.png"));
        EXPECT_EQ(button->size(), spriteFrames().find("home_tab_icon_event.png")->size());
        openEvent();
        EXPECT_THAT(background(), EndsWith("EventRes-1-1/event_bg.png"));
        EXPECT_EQ(find("Img_Bg")->size(), SpriteFrame::fromFile("event_stage_bg.png")->size());
        tap("Btn_Close");
        waitUntilGone("EventLayer");

        tap(find("Play", find("SongListTopItem")));
        waitForScene("GameScene");
    });
}

TEST_F(Event, TheScreenGivesThePackagesPicturesBackWhenItGoes) {
    server.serve(kArchivePath, {test::samplePackage()});
    haveSeenGuide();
    launch([this] {
        eventButton();
        const std::string folder = data().getEventResPath();
        // Looks into the texture cache under the package's full path, so a built-in picture of the
        // same name does not count.
        const auto held = [&folder](const char* picture) {
            return textures().find(folder + picture) != nullptr;
        };
        for (int opening = 0; opening < 2; ++opening) {
            openEvent();
            EXPECT_THAT(background(), EndsWith("EventRes-1-1/event_bg.png"));
            EXPECT_TRUE(held("event_bg.png") && held("EventLayerNet.png"));
            tap("Btn_Close");
            waitUntilGone("EventLayer");
            wait(0.1f);
            EXPECT_FALSE(held("event_bg.png"));
            EXPECT_FALSE(held("EventLayerNet.png"));
            EXPECT_TRUE(held("home_tab_icon_event.png")) << "the home screen still shows it";
        }
        tap(find("Play", find("SongListTopItem")));
        waitForScene("GameScene");
        waitFor(folder + "game_img_badge_icon.png");
    });
}

TEST_F(Event, AScreenOpenedAgainBeforeTheNextTickKeepsThePackagesFrames) {
    server.serve(kArchivePath, {test::samplePackage()});
    haveSeenGuide();
    launch([this] {
        openEvent();
        // The points are taken first so that the closing and the opening touch can follow with no
        // wait between them: the new screen then stands before the old one's frames are given
        // back, and must not lose them.
        const Vec2 close = waitFor("Btn_Close")->worldBox().center();
        const Vec2 open = eventButton()->worldBox().center();
        for (const Vec2 point : {close, open}) {
            input().touchDown(0, point);
            input().touchUp(0, point);
        }
        wait(0.1f);
        EXPECT_TRUE(waitFor("EventLayer"));
        EXPECT_TRUE(spriteFrames().find("net_event_img_panel.png"));
        tap("Btn_Close");
        waitUntilGone("EventLayer");
        wait(0.1f);
        EXPECT_FALSE(spriteFrames().find("net_event_img_panel.png")) << "given back when it goes";
    });
}

TEST_F(Event, APackageWithoutItsLayoutGivesTheBuiltInScreen) {
    server.serve(kArchivePath, {test::samplePackage()});
    launch([this] {
        eventButton();
        // The package was accepted with its layout at the start; the file goes before the screen
        // opens, so the fallback happens at the opening and warns once.
        files::removeFile(data().getEventResPath() + "EventLayerNet.csb");
        openEvent();
        EXPECT_EQ(background(), "event_stage_bg.png");
        EXPECT_EQ(test::takeWarnings("EventLayerNet.csb"), 1);
    });
}

}  // namespace
