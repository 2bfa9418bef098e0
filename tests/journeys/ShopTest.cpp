/*
 * Runs the diamond shop through whole launches of the game, against a store whose open purchases
 * are lines in a text ledger in the test's folder. The balance starts at 30, so the expected
 * figures are running sums of the packs bought. The save and the ledger carry over from one launch
 * to the next, and several tests rewrite the ledger in between to stage a purchase that was
 * interrupted, made elsewhere or replaced by something unreadable. The last tests cover the video
 * offer, simultaneous taps and the lifetime of the shop's sprite frames.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/Files.h"
#include "home/MainScene.h"
#include "platform/BillManager.h"
#include "platform/SdkTools.h"
#include "tests/journeys/TabJourney.h"
#include "tests/support/Warnings.h"

using namespace engine;
using testing::Contains;
using testing::Not;

namespace {

namespace fs = std::filesystem;

constexpr const char* kLedger = "sandbox-purchases.txt";

/// Lets go, as a writer that closes at once would, whoever waits to read from the pipe, so that a
/// game that opens it goes on and fails where it would hang; counts how often it had to.
std::jthread releaseReaders(const std::string& pipe, std::atomic<int>& released) {
    // The pipe's name is copied, but the counter is only referenced and must outlive the thread.
    // Destroying the returned jthread requests the stop and joins it, so the count is final after
    // that.
    return std::jthread([pipe, &released](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // Opens a pipe only while a reader is there, and never waits; once the pipe is set
            // aside, the name may be a plain file's.
            const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            struct stat kind {};
            // Asks the opened descriptor and not the name, so the answer holds even if the name
            // has passed to another file since the open.
            if (end >= 0 && fstat(end, &kind) == 0 && S_ISFIFO(kind.st_mode)) ++released;
            if (end >= 0) close(end);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

class Shop : public test::TabJourney {
protected:
    // Runs before each test body, so all balances below count from 30 diamonds.
    Shop() { beReturningPlayer(30); }

    void openShop() { openSetting("Shop"); }
    // Closes the open shop first, so that the next one builds its rows from the prices and
    // purchases known by then.
    void reopenShop() {
        pressBack();
        openShop();
    }
    /// Taps the button in the row of that amount.
    void choose(const std::string& amount) { tap(find("MySprite", waitFor(amount)->parent())); }
    // Needs a purchase already begun with choose(), since it first waits for the store's sheet to
    // appear.
    void answerStore(const std::string& button) {
        waitFor("store");
        wait(0.3f);
        tap(button);
    }
    // Ends half a second after the answer, so that a caller can check the credited balance at
    // once.
    void buy(const std::string& amount) {
        choose(amount);
        answerStore("store_buy");
        wait(0.5f);
    }
};

TEST_F(Shop, SellsEachPackAndKeepsItOverARestart) {
    launch([&] {
        openShop();
        buy("x 150");
        // The balance runs 30 + 150 = 180, then 180 + 330 = 510, then 510 + 1500 = 2010.
        EXPECT_TRUE(hasDiamonds(180));
        EXPECT_TRUE(find("$1.99", waitFor("x 330")->parent()));
        buy("x 330");
        EXPECT_TRUE(hasDiamonds(510));
        buy("x 1500");
        EXPECT_TRUE(find("2010", waitFor("PurchaseDialog")));
        EXPECT_EQ(SdkTools::getInstance()->getAppResumeType(), AppResumeTypeEnum::Purchase);
    });
    launch([&] {
        openShop();
        // Leaves time for a pack that was still held by mistake to be paid again, which would lift
        // the balance above 2010.
        wait(1);
        EXPECT_TRUE(hasDiamonds(2010));
    });
}

TEST_F(Shop, ShowsThePricesThatWereKnownWhenItOpened) {
    launch([&] {
        // Clears the known prices before the shop opens, so that its three priced rows have
        // nothing to show but "Loading".
        BillManager::getInstance()->setInAppPriceVec({});
        openShop();
        // Arrives after the rows were built. The open shop keeps three "Loading" labels and three
        // gray buttons, yet a pack can already be bought.
        BillManager::getInstance()->saveInAppPrice("diamond_1", "1 €");
        buy("x 150");
        EXPECT_TRUE(hasDiamonds(180));
        EXPECT_EQ(findAll("Loading").size(), 3u);
        EXPECT_EQ(findAll("set_btn_gray.png").size(), 3u);

        reopenShop();
        EXPECT_TRUE(find("1 €", waitFor("x 150")->parent()));
        // Only diamond_1 has a price by now, so the other two rows still show "Loading", though no
        // button is gray any more.
        EXPECT_EQ(findAll("Loading").size(), 2u);
        EXPECT_FALSE(find("set_btn_gray.png"));
    });
}

TEST_F(Shop, ACancelledPurchaseChangesNothing) {
    launch([&] {
        openShop();
        choose("x 330");
        answerStore("store_cancel");
        waitFor("The purchase did not go through");
        EXPECT_TRUE(hasDiamonds(30));
        // Consuming would tell the store that a pack was delivered, which must not happen for one
        // that was never paid for.
        EXPECT_THAT(takeMethods(), Not(Contains("BillingManager.consumeInAppPurchase")));
        buy("x 150");
        EXPECT_TRUE(hasDiamonds(180));
    });
}

TEST_F(Shop, APurchaseThatItNeverHeardOfIsGrantedOnceInALaterRun) {
    launch([&] {
        openShop();
        choose("x 1500");
        // Removes the dialog while the store is still asking, so the purchase completes with no
        // shop there to credit it. The balance stays at 30, and the next launch makes it 30 + 1500
        // = 1530.
        waitFor("PurchaseDialog")->removeFromParent();
        answerStore("store_buy");
        wait(1);
        EXPECT_TRUE(hasDiamonds(30));
    });
    launch([&] {
        openShop();
        EXPECT_TRUE(hasDiamonds(1530));
        reopenShop();
        EXPECT_TRUE(hasDiamonds(1530));
    });
}

TEST_F(Shop, APurchaseThatAKillLeftUnconsumedIsNotPaidAgainNorIsTheNextOneLost) {
    launch([&] {
        openShop();
        BillManager* billing = BillManager::getInstance();
        // Wraps the callback that is set once the shop is open, so this must come after
        // openShop(). The init capture keeps the former callback, which runs first and credits the
        // pack; the ledger is then copied while the purchase still stands in it.
        billing->setInAppPurchaseCallback(
            [&, shop = billing->getInAppPurchaseCallback()](const std::string& id) {
                shop(id);
                // Paid and not yet consumed.
                folder.write("held", files::read(folder.path(kLedger)).value_or(""));
            });
        buy("x 150");
        EXPECT_TRUE(hasDiamonds(180));
    });
    const std::string held = files::read(folder.path("held")).value_or("");
    // Stops the test here if the copy holds no such line, because the runs below would prove
    // nothing with an empty ledger.
    ASSERT_THAT(held, testing::StartsWith("diamond_1#"));
    // What a kill between the credit and the consumption leaves: the store still holds it.
    folder.write(kLedger, held);
    // The first run must open at 330 - 150 = 180, so the held purchase is not paid twice, and the
    // second at 330. In both, a new purchase of the same pack still adds its 150.
    for (const int expected : {330, 480}) {
        launch([&] {
            openShop();
            wait(1);
            EXPECT_TRUE(hasDiamonds(expected - 150));
            buy("x 150");
            EXPECT_TRUE(hasDiamonds(expected));
        });
    }
}

TEST_F(Shop, APurchaseMadeOutsideTheGameIsPaidOnceThoughOneWasPaidInIt) {
    launch([&] {
        openShop();
        buy("x 150");
        EXPECT_TRUE(hasDiamonds(180));
    });
    // As a code redeemed in the store, or a purchase on another device of the account, leaves it.
    folder.write(kLedger, files::read(folder.path(kLedger)).value_or("") + "diamond_1\n");
    launch([&] {
        openShop();
        wait(1);
        EXPECT_TRUE(hasDiamonds(330));
        // The fallback "?" makes a ledger that can't be read fail the check, where an empty
        // fallback would pass for a consumed one.
        EXPECT_EQ(files::read(folder.path(kLedger)).value_or("?"), "");
        reopenShop();
        wait(1);
        EXPECT_TRUE(hasDiamonds(330));
    });
    launch([&] {
        openShop();
        wait(1);
        EXPECT_TRUE(hasDiamonds(330));
    });
}

TEST_F(Shop, PurchasesThatTheStoreCannotConsumeArePaidOnceHoweverOftenItOpens) {
    constexpr int kHeld = 9;
    std::string held;
    for (int purchase = 1; purchase <= kHeld; ++purchase)
        held += format("diamond_1#held%d\n", purchase);
    // Nine purchases with distinct names, held1 to held9, are worth 9 * 150 = 1350, so the balance
    // must be 1380 at each of the four openings.
    folder.write(kLedger, held);
    // The ledger cannot be rewritten, so that each consumption fails.
    std::filesystem::create_directory(folder.path(kLedger + std::string(".new")));
    // Two runs with two openings each show that what was paid is remembered both within a run and
    // across a restart.
    for (int run = 0; run < 2; ++run) {
        launch([&] {
            for (int opening = 0; opening < 2; ++opening) {
                openShop();
                wait(1.5f);
                EXPECT_TRUE(hasDiamonds(30 + kHeld * 150));
                pressBack();
            }
        });
    }
    EXPECT_EQ(files::read(folder.path(kLedger)), held);
}

/// What stands in the ledger's place: nothing that a purchase could have left.
struct StrayLedger {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas given for it can't capture anything; kLedger needs
    // no capture.
    void (*make)(const test::TemporaryFolder& folder);
};

class ShopOverAStrayLedger : public Shop, public testing::WithParamInterface<StrayLedger> {};

// The shop reads the ledger on the engine thread. A pipe kept it waiting for ever, a device or a
// long line filled the Java side's memory, and a long line or a flood of short ones was paid.
TEST_P(ShopOverAStrayLedger, SetsItAsideAndSellsWithoutWaitingForIt) {
    const std::string ledger = folder.path(kLedger);
    GetParam().make(folder);
    // symlink_status doesn't follow a link, so the link to a device is recorded as a link and can
    // be compared with what is set aside later.
    const fs::file_type type = fs::symlink_status(ledger).type();
    std::atomic<int> released = 0;
    {
        // Declared inside this block so that the thread is joined before the counter is checked
        // below. For the kinds that are no pipe it stays empty.
        std::jthread waiter;
        if (type == fs::file_type::fifo) waiter = releaseReaders(ledger, released);
        launch([&] {
            openShop();
            wait(1);
            EXPECT_TRUE(hasDiamonds(30));
            EXPECT_EQ(test::takeWarnings(kLedger), 1);
            buy("x 150");
            EXPECT_TRUE(hasDiamonds(180));
        });
    }
    EXPECT_EQ(released, 0) << "the game waited on it";
    EXPECT_EQ(fs::symlink_status(ledger + ".unreadable-1").type(), type) << "kept as it was";
    EXPECT_EQ(files::read(ledger).value_or("?"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShopOverAStrayLedger,
    testing::Values(
        StrayLedger{"Pipe", [](const auto& folder) { mkfifo(folder.path(kLedger).c_str(), 0600); }},
        StrayLedger{
            "LinkToADevice",
            [](const auto& folder) { fs::create_symlink("/dev/zero", folder.path(kLedger)); }},
        StrayLedger{"Folder",
                    [](const auto& folder) { fs::create_directory(folder.path(kLedger)); }},
        StrayLedger{"LineLongerThanAPurchaseName",
                    [](const auto& folder) {
                        // The part after the "#" alone is 100 characters long, under an otherwise
                        // ordinary pack name.
                        folder.write(kLedger, "diamond_2#" + std::string(100, '0') + "\n");
                    }},
        StrayLedger{"LargerThanTheStoreWrites",
                    [](const auto& folder) {
                        std::string codes;
                        // Each line alone is one that the shop would pay. Together they are 500 *
                        // 10 = 5000 bytes, and paying them would add 500 * 150 = 75000 diamonds.
                        for (int code = 0; code < 500; ++code) codes += "diamond_1\n";
                        folder.write(kLedger, codes);
                    }}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(Shop, OnlyAVideoWatchedToItsEndPays) {
    launch([&] {
        openShop();
        // The row of 15 diamonds is paid for with a video. The first tap comes before any video is
        // on offer and must only bring up the message.
        choose("x 15");
        waitFor("No video is available right now");
        waitForVideoOffer();
        choose("x 15");
        closeVideoEarly();
        EXPECT_TRUE(hasDiamonds(30));

        waitForVideoOffer();
        choose("x 15");
        watchVideo();
        EXPECT_TRUE(hasDiamonds(45));
        EXPECT_TRUE(find("45", waitFor("PurchaseDialog")));
        // Two videos were opened, but only the one that ran to its end may report success.
        EXPECT_THAT(takeEvents(), Contains("e_adv_show_success").Times(1));
        tap("common_btn_cancel.png");
        waitUntilGone("PurchaseDialog");
    });
}

TEST_F(Shop, TwoFingersOpenOneShop) {
    launch([&] {
        openTab(HomeTabType::Settings);
        // The balance in the top bar and the settings row both open the shop, so one touch on each
        // could open it twice.
        tapTogether(find("30", waitFor("HomeTop")), waitFor("Shop"));
        EXPECT_EQ(findAll("PurchaseDialog").size(), 1u);
        EXPECT_THAT(takeMethods(), Contains("BillingManager.queryInAppStateList").Times(1));
    });
}

TEST_F(Shop, ItsSheetStaysWhileAnyScreenHoldsIt) {
    launch([&] {
        const auto isLoaded = [] { return spriteFrames().find("set_btn_yellow.png") != nullptr; };
        tap(find("30", waitFor("HomeTop")));
        EXPECT_TRUE(isLoaded());
        pressBack();
        // Opened from the top bar, the shop is the only holder of the sheet, so closing it must
        // release the frames.
        EXPECT_FALSE(isLoaded());

        openShop();
        pressBack();
        EXPECT_TRUE(isLoaded()) << "the settings tab still needs it";
        // The new scene is created before the old one goes, and the old one's departure must not
        // take the frames away with it.
        director().replaceScene(MainScene::createScene());
        wait(0.2f);
        EXPECT_TRUE(isLoaded());
    });
}

}  // namespace
