/*
 * Plays the store's part towards the billing manager and checks that each purchase is granted once
 * and consumed only after that is saved. Reports go into a queue, and a poll every 0.1 seconds
 * handles one of them. A paid mark in the settings tells a repeated report from a new purchase.
 * Buying again first deals with reports already queued for the product. The manager is a shared
 * instance, while the fixture records its grants and its calls to Java.
 */
#include "platform/BillManager.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "platform/SdkTools.h"
#include "tests/support/FullDisk.h"
#include "tests/support/JavaCalls.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Ticks.h"
#include "tests/support/Warnings.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class BillManagerTest : public testing::Test {
protected:
    // The grant also writes a setting, so that there is something to save before the purchase is
    // consumed.
    BillManagerTest() {
        billing.setInAppPurchaseCallback([this](const std::string& id) {
            granted.push_back(id);
            settings().setString("bought", id);
        });
    }

    BillManager& billing = *BillManager::getInstance();
    test::JavaCalls calls;
    std::vector<std::string> granted;
};

TEST_F(BillManagerTest, HandlesOneResultAPollOldestFirstAndNoneInTheBackground) {
    billing.onInAppPurchaseResult(0, "diamond_2");
    billing.onInAppPurchaseResult(0, "diamond_1");
    // The current id follows the latest report rather than the one handled next, and a failed
    // report empties it.
    EXPECT_EQ(billing.getCurInAppId(), "diamond_1");
    SdkTools::setIsInBackground(true);
    test::wait(1);
    EXPECT_THAT(granted, IsEmpty());

    billing.onInAppPurchaseResult(5, "diamond_3");
    EXPECT_EQ(billing.getCurInAppId(), "");
    // Each wait covers one poll, so each yields a single call, and the failure comes last, in its
    // order of arrival. The background flag is not set back here, yet the polls go on after the
    // new report.
    for (const char* call :
         {"consumeInAppPurchase diamond_2", "consumeInAppPurchase diamond_1", "doAlert iap_fail"}) {
        test::wait(0.1f);
        EXPECT_THAT(calls.take(), ElementsAre(call));
    }
    EXPECT_THAT(granted, ElementsAre("diamond_2", "diamond_1"));
}

TEST_F(BillManagerTest, AGrantMayCloseTheShopAfterWhichPurchasesAreNotConsumed) {
    // The callback replaces itself while it runs. The long captured string lives on the heap, so
    // reading it afterwards works only if the manager keeps the running callback alive. With no
    // callback left, the second purchase is neither granted nor consumed.
    billing.setInAppPurchaseCallback([this, prefix = std::string(40, '+')](const std::string& id) {
        billing.setInAppPurchaseCallback({});
        granted.push_back(prefix.back() + id);
    });
    billing.onInAppPurchaseResult(0, "diamond_1");
    billing.onInAppPurchaseResult(0, "diamond_2");
    test::wait(1);
    EXPECT_THAT(granted, ElementsAre("+diamond_1"));
    EXPECT_THAT(calls.take(), ElementsAre("consumeInAppPurchase diamond_1"));
}

TEST_F(BillManagerTest, APurchaseIsConsumedOnlyOnceItsGrantIsOnDisk) {
    const test::TemporaryFolder folder;
    settings().open(folder.path("store.db"));
    {
        // No write reaches the disk in this block, so the purchase is granted but must not be
        // consumed. Consumed, it would not be reported again, and a grant lost from disk could not
        // be repeated.
        const test::FullDisk fullDisk;
        billing.onInAppPurchaseResult(0, "diamond_1");
        test::wait(0.1f);
    }
    EXPECT_THAT(granted, ElementsAre("diamond_1"));
    EXPECT_THAT(calls.take(), IsEmpty());
    test::takeWarnings("");

    billing.onInAppPurchaseResult(0, "diamond_2");
    test::wait(0.1f);
    EXPECT_THAT(calls.take(), ElementsAre("consumeInAppPurchase diamond_2"));
    settings().close();
}

// The second report finds the paid mark: it is consumed again but not granted. The mark goes when
// the product is bought anew, so the report after that is granted.
TEST_F(BillManagerTest, APaidPurchaseIsConsumedWhenReportedAgainAndForgottenOnlyToBeBoughtAgain) {
    const std::string consume = "consumeInAppPurchase diamond_1";
    billing.onInAppPurchaseResult(0, "diamond_1");
    test::wait(0.1f);
    billing.onInAppPurchaseResult(0, "diamond_1");
    test::wait(0.1f);
    EXPECT_THAT(granted, ElementsAre("diamond_1"));
    EXPECT_THAT(calls.take(), ElementsAre(consume, consume));

    // Still queued when the player buys it again, that report is of the purchase that was paid.
    billing.onInAppPurchaseResult(0, "diamond_1");
    billing.purchaseInAppProduct("diamond_1");
    // The queued report is settled first, as a repeat of the paid purchase, and then the store is
    // asked.
    EXPECT_THAT(calls.take(), ElementsAre(consume, "purchaseInAppProduct diamond_1"));
    billing.onInAppPurchaseResult(0, "diamond_1");
    test::wait(1);
    EXPECT_THAT(granted, ElementsAre("diamond_1", "diamond_1"));
}

// The part after # tells purchases of one product apart, while the callback and getCurInAppId()
// get the product alone. Of the reports a, a, b, a two are granted, and all four are consumed.
TEST_F(BillManagerTest, ANamedPurchaseIsPaidOnceByItsNameWhateverWasPaidForTheProductBefore) {
    const auto consumed = [](const std::string& purchase) {
        return "consumeInAppPurchase diamond_2#" + purchase;
    };
    for (const char* purchase : {"diamond_2#a", "diamond_2#a", "diamond_2#b", "diamond_2#a"}) {
        billing.onInAppPurchaseResult(0, purchase);
        test::wait(0.1f);
    }
    EXPECT_EQ(billing.getCurInAppId(), "diamond_2");
    EXPECT_THAT(granted, ElementsAre("diamond_2", "diamond_2"));
    EXPECT_THAT(calls.take(),
                ElementsAre(consumed("a"), consumed("a"), consumed("b"), consumed("a")));

    // Buying it again takes no mark down: the store may still report the paid one.
    billing.purchaseInAppProduct("diamond_2");
    // Before the new sale the purchase paid last, b, is consumed once more. Its mark stays, so
    // that b is refused a second grant while c gets one.
    EXPECT_THAT(calls.take(), ElementsAre(consumed("b"), "purchaseInAppProduct diamond_2"));
    for (const char* purchase : {"diamond_2#b", "diamond_2#c"}) {
        billing.onInAppPurchaseResult(0, purchase);
        test::wait(0.1f);
    }
    EXPECT_THAT(granted, ElementsAre("diamond_2", "diamond_2", "diamond_2"));
    EXPECT_THAT(calls.take(), ElementsAre(consumed("b"), consumed("c")));
}

TEST_F(BillManagerTest, HeldPurchasesArePaidOnceHoweverOftenTheyAreReportedUpToTheMarksRoom) {
    // The store cannot consume them, so that it reports them all at each query.
    for (const auto& [product, held] : {std::pair{"diamond_1", std::size_t{9}},
                                        {"diamond_2", BillManager::kLargestPaidNames + 1}}) {
        SCOPED_TRACE(held);
        granted.clear();
        for (int query = 0; query < 3; ++query) {
            for (std::size_t purchase = 0; purchase < held; ++purchase)
                billing.onInAppPurchaseResult(0, format("%s#held%zu", product, purchase));
            // One poll for each report and one to spare, so the queue is empty before the next
            // query.
            test::wait(0.1f * static_cast<float>(held + 1));
        }
        // Once the marks are full, a further purchase waits ungranted, as without a mark each
        // later query would pay it again. One warning covers all three queries.
        EXPECT_EQ(granted.size(), std::min(held, BillManager::kLargestPaidNames));
        EXPECT_EQ(test::takeWarnings("waits"), held > BillManager::kLargestPaidNames ? 1 : 0);
    }
    const std::string last = format("diamond_2#held%zu", BillManager::kLargestPaidNames);
    EXPECT_THAT(calls.take(), Not(Contains("consumeInAppPurchase " + last)));
}

// One sale more than the marks have room for is granted in full, since each purchase call makes
// room by forgetting the product's older names.
TEST_F(BillManagerTest, ASaleForgetsThePaidNamesOfItsProductButAReportQueuedBeforeItIsNoSale) {
    for (std::size_t sale = 0; sale <= BillManager::kLargestPaidNames; ++sale) {
        billing.purchaseInAppProduct("diamond_3");
        billing.onInAppPurchaseResult(0, format("diamond_3#sold%zu", sale));
        test::wait(0.1f);
    }
    EXPECT_EQ(granted.size(), BillManager::kLargestPaidNames + 1);

    // Both held, as the store's refusal of the sale says.
    billing.onInAppPurchaseResult(0, "diamond_3#elsewhere");
    billing.purchaseInAppProduct("diamond_3");
    billing.onInAppPurchaseResult(7, "diamond_3");
    billing.onInAppPurchaseResult(0, format("diamond_3#sold%zu", BillManager::kLargestPaidNames));
    billing.onInAppPurchaseResult(0, "diamond_3#elsewhere");
    test::wait(1);
    // Just one more grant, for the purchase from elsewhere. Its report was queued before the sale,
    // which was then refused, so neither repeated report may be paid again.
    EXPECT_EQ(granted.size(), BillManager::kLargestPaidNames + 2);
    calls.take();
}

// A report without a name leaves a mark without one. The first named report, a, is taken for that
// same purchase and gives the mark its name; b is then new and is granted.
TEST_F(BillManagerTest, AMarkThatNamesNoPurchaseTakesOneNamedPurchaseAndThenNamesIt) {
    billing.onInAppPurchaseResult(0, "diamond_3");
    test::wait(0.1f);
    for (const char* purchase : {"diamond_3#a", "diamond_3#a", "diamond_3#b"}) {
        billing.onInAppPurchaseResult(0, purchase);
        test::wait(0.1f);
    }
    EXPECT_THAT(granted, ElementsAre("diamond_3", "diamond_3"));
    EXPECT_FALSE(BillManager::isPaid("diamond_3"));
    EXPECT_TRUE(BillManager::isPaid("diamond_3#a"));
    calls.take();
}

// With the disk full the old mark cannot be removed, so both attempts end in an alert instead of a
// sale. A sale with the old mark in place would have its report taken for a repeat and not be
// granted.
TEST_F(BillManagerTest, AProductIsNotBoughtAgainWhileItsPaidMarkCannotBeCleared) {
    const test::TemporaryFolder folder;
    settings().open(folder.path("store.db"));
    billing.onInAppPurchaseResult(0, "diamond_2");
    test::wait(0.1f);
    calls.take();
    {
        const test::FullDisk fullDisk;
        billing.purchaseInAppProduct("diamond_2");
        billing.purchaseInAppProduct("diamond_2");
    }
    EXPECT_THAT(calls.take(), ElementsAre("doAlert iap_fail", "doAlert iap_fail"));
    test::takeWarnings("");
    billing.purchaseInAppProduct("diamond_2");
    EXPECT_THAT(calls.take(),
                ElementsAre("consumeInAppPurchase diamond_2", "purchaseInAppProduct diamond_2"));
    settings().close();
}

// Two reports on a full disk grant once and consume nothing, and buying again is refused. When
// there is room, the next report saves the mark and consumes without a second grant.
TEST_F(BillManagerTest, APaidPurchaseIsConsumedOnlyOnceItsMarkIsOnDisk) {
    const test::TemporaryFolder folder;
    settings().open(folder.path("store.db"));
    {
        const test::FullDisk fullDisk;
        billing.onInAppPurchaseResult(0, "diamond_3");
        billing.onInAppPurchaseResult(0, "diamond_3");
        billing.purchaseInAppProduct("diamond_3");
        test::wait(0.3f);
    }
    EXPECT_THAT(granted, ElementsAre("diamond_3"));
    EXPECT_THAT(calls.take(), ElementsAre("doAlert iap_fail"));
    test::takeWarnings("");
    billing.onInAppPurchaseResult(0, "diamond_3");
    test::wait(0.1f);
    EXPECT_THAT(granted, ElementsAre("diamond_3"));
    EXPECT_THAT(calls.take(), ElementsAre("consumeInAppPurchase diamond_3"));
    settings().close();
}

// Prices are appended as they arrive, not replaced by product: the second price of diamond_2
// becomes a third entry.
TEST_F(BillManagerTest, AsksForPricesOnceAndKeepsThemInOrderOfArrival) {
    billing.queryInAppProductList();
    billing.queryInAppProductList();
    EXPECT_THAT(calls.take(), ElementsAre("queryInAppProductList"));

    billing.saveInAppPrice("diamond_2", "2");
    billing.saveInAppPrice("diamond_1", "1");
    billing.saveInAppPrice("diamond_2", "3");
    EXPECT_THAT(billing.getInAppPriceVec(), ElementsAre("2", "1", "3"));
}

}  // namespace
