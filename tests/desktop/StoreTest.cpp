/*
 * Buys products through the game's billing interface and the shell's store sheet, and checks what
 * is granted and what stays in the ledger, a text file in the data folder with one purchase a
 * line. A purchase is written there before it is reported, and is removed once consumed, so one
 * that was interrupted is reported when the shop next opens. Tests obstruct the ledger's draft,
 * reopen the shop repeatedly or report from many threads, to show that nothing is granted twice,
 * lost or granted unrecorded.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/java/Java.h"
#include "engine/storage/Files.h"
#include "platform/BillManager.h"
#include "tests/desktop/JavaSideTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kLedger = "sandbox-purchases.txt";
constexpr java::Method kResult{"org/velquorandis/tools/BillingManager", "onInAppPurchaseResult",
                               "(ILjava/lang/String;)V"};

class Store : public test::JavaSideTest {
protected:
    static BillManager& billing() { return *BillManager::getInstance(); }

    // The callback is set first, because the query may report purchases that are still waiting in
    // the ledger.
    void openShop() {
        billing().setInAppPurchaseCallback(
            [this](const std::string& id) { granted.push_back(id); });
        billing().queryInAppStateList();
    }

    std::vector<std::string> granted;
};

TEST_F(Store, ReportsThePricesOnceAndInOrderBeforeTheFirstTick) {
    start();
    const auto prices = ElementsAre("$0.99", "$1.99", "$7.99");
    EXPECT_THAT(billing().getInAppPriceVec(), prices);
    // Asking again must not append to the list: the matcher accepts exactly three prices.
    billing().queryInAppProductList();
    tick();
    EXPECT_THAT(billing().getInAppPriceVec(), prices);
}

TEST_F(Store, APurchaseIsGrantedOnceAndConsumed) {
    start();
    openShop();
    billing().purchaseInAppProduct("diamond_2");
    billing().purchaseInAppProduct("diamond_3");  // A second finger.
    tap("store_buy");
    // Opened again straight after buying, when the purchase may not be consumed yet. It must not
    // be granted a second time.
    openShop();
    wait(1);
    EXPECT_THAT(granted, ElementsAre("diamond_2"));
    EXPECT_EQ(toast(), "");
}

/// Opens the pipe's other end now and then, never waiting, and counts the writers that it let go.
std::jthread releaseWriters(const std::string& pipe, std::atomic<int>& released) {
    // The jthread passes its own stop token, and its destructor requests the stop and joins. The
    // path is copied, but the counter is held by reference and must outlive the thread.
    return std::jthread([pipe, &released](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // With O_NONBLOCK, opening a pipe to read returns at once even without a writer. It
            // also lets a writer blocked in open() go on, so a faulty store would be counted and
            // not hang the test.
            if (const int end = open(pipe.c_str(), O_RDONLY | O_NONBLOCK); end >= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                char byte = 0;
                // Counts when a byte was really written. Without a writer read() gives 0, and on a
                // folder it fails with -1.
                if (read(end, &byte, 1) > 0) ++released;
                close(end);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

TEST_F(Store, ACancelledUnknownOrUnrecordedPurchaseFails) {
    // The ledger's draft cannot be written: a folder stands there, or a pipe, on which a writer
    // would wait for a reader for ever.
    const std::string draft = folder.path(kLedger) + ".new";
    for (const bool pipe : {false, true}) {
        // Clears the folder of the first round before the pipe is made at the same path. In the
        // first round there is nothing to remove, which is no error.
        std::filesystem::remove(draft);
        if (pipe) {
            mkfifo(draft.c_str(), 0600);
        } else {
            std::filesystem::create_directory(draft);
        }
        // Declared before the thread that counts into it, so it is destroyed after that thread has
        // been joined.
        std::atomic<int> released = 0;
        const std::jthread releaser = releaseWriters(draft, released);
        // The Java side is started in the first round and keeps running through the second.
        if (!pipe) start();
        openShop();
        // The unknown product has no button to press, because it fails before a sheet opens.
        for (const auto& [id, button] : {std::pair{"diamond_1", "store_cancel"},
                                         {"gold", nullptr},
                                         {"diamond_1", "store_buy"}}) {
            billing().purchaseInAppProduct(id);
            if (button) tap(button);
            wait(0.2f);
            EXPECT_EQ(toast(), "iap_fail") << id;
            // Long enough for the toast to go, so the next purchase cannot be credited with this
            // one's message.
            wait(3);
            EXPECT_FALSE(find("toast") || find("store"));
        }
        EXPECT_EQ(released, 0) << "the store waited on the pipe";
    }
    EXPECT_THAT(granted, IsEmpty());
}

TEST_F(Store, UnconsumedPurchasesWaitOnDiskAndAreNotDoubledByReopeningTheShop) {
    // Stands for a purchase that an earlier run left unconsumed.
    folder.write(kLedger, "diamond_3\n");
    start();
    billing().purchaseInAppProduct("diamond_1");
    tap("store_buy");
    // Sixteen ticks in all, so the shop is opened again and again while both purchases are still
    // on their way.
    for (int opening = 0; opening < 8; ++opening) {
        openShop();
        tick(2);
    }
    wait(2);
    EXPECT_THAT(granted, ElementsAre("diamond_3", "diamond_1"));
    // The emptied ledger remains as a file; file_size() would throw if it were gone.
    EXPECT_EQ(std::filesystem::file_size(folder.path(kLedger)), 0u);
}

// A line of a product id alone is what a redeemed code leaves, and what earlier versions wrote.
TEST_F(Store, APurchaseIsReportedByANameOfItsOwnThatIsOnDiskFirst) {
    folder.write(kLedger, "diamond_3\n");
    const std::string draft = folder.path(kLedger) + ".new";
    // A folder at the draft's path keeps the ledger from being rewritten, so the purchase cannot
    // be given its name yet.
    std::filesystem::create_directory(draft);
    start();
    std::vector<std::string> held;
    billing().setInAppPurchaseCallback([&](const std::string& id) {
        granted.push_back(id);
        // Reads the ledger at the moment of the report, to show that the name was on disk by then
        // and not merely soon after.
        held.push_back(*files::read(folder.path(kLedger)));
    });
    billing().queryInAppStateList();
    wait(1);
    EXPECT_THAT(granted, IsEmpty()) << "not before its name can be kept";

    std::filesystem::remove(draft);
    billing().queryInAppStateList();
    wait(1);
    billing().purchaseInAppProduct("diamond_3");
    tap("store_buy");
    wait(1);
    EXPECT_THAT(granted, ElementsAre("diamond_3", "diamond_3"));
    ASSERT_EQ(held.size(), 2u);
    EXPECT_THAT(held[0], testing::MatchesRegex("diamond_3#[-0-9a-f]{36}\n"));
    // The pattern covers the whole file, so the first purchase must already have been removed when
    // the second is reported.
    EXPECT_THAT(held[1], testing::MatchesRegex("diamond_3#[-0-9a-f]{36}\n"));
    // Both are the same product, so the part after "#" is what tells the two purchases apart. The
    // game is given the id without it.
    EXPECT_NE(held[0], held[1]);
    EXPECT_EQ(*files::read(folder.path(kLedger)), "");
}

TEST_F(Store, ResultsFromManyJavaThreadsAreNeitherLostNorDoubled) {
    constexpr int kThreads = 6;
    constexpr int kEach = 40;
    start();
    openShop();
    // The empty entry is for the null string sent below, which must arrive as empty text and not
    // be dropped.
    std::vector<std::string> sent{""};
    for (int i = 0; i < kThreads * kEach; ++i) sent.push_back(std::to_string(i));
    java::callVoid(kResult, 0, java::LocalRef());
    {
        std::vector<std::jthread> threads;
        threads.reserve(kThreads);
        for (int thread = 0; thread < kThreads; ++thread) {
            // Each thread sends a range of its own: thread 2 sends 80 to 119. A lost or doubled
            // result can thus be named.
            threads.emplace_back([thread] {
                for (int i = 0; i < kEach; ++i)
                    java::callVoid(kResult, 0, std::to_string(thread * kEach + i));
            });
        }
        // Ticks run while the threads are still sending, so results are added and taken out at the
        // same time. The end of the block joins the threads.
        wait(2);
    }
    // 240 results at a tenth of a second each, and one second more, make 25 seconds for the queue
    // to drain.
    wait(kThreads * kEach * 0.1f + 1);
    EXPECT_THAT(granted, testing::UnorderedElementsAreArray(sent));
}

}  // namespace
