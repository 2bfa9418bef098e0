#include "platform/BillManager.h"

#include <utility>

#include "core/CStrinCfg.h"
#include "core/PlatformFunc.h"
#include "core/UDManager.h"
#include "engine/app/Scheduler.h"
#include "engine/app/WorkQueue.h"
#include "engine/base/Log.h"
#include "engine/java/Java.h"
#include "engine/storage/Settings.h"
#include "platform/SdkTools.h"

using namespace engine;

namespace {

constexpr const char* kJavaClass = "org/velquorandis/tools/BillingManager";
constexpr float kPollInterval = 0.1f;
constexpr int kSuccess = 0;
/// Followed by a product id: the purchase of it was paid and waits for its consumption.
constexpr const char* kPaidKeyPrefix = "iap_paid_";

}  // namespace

BillManager* BillManager::getInstance() {
    static auto* instance = new BillManager;
    return instance;
}

BillManager::BillManager() {
    // This may be a Java thread, and the scheduler is the engine thread's.
    post([this] {
        scheduler().schedule(this, "poll", {.interval = kPollInterval}, [this](float) { poll(); });
    });
}

void BillManager::queryInAppProductList() {
    if (std::exchange(m_requestInAppList, true)) return;
    java::callVoid({kJavaClass, "queryInAppProductList", "()V"});
}

void BillManager::queryInAppStateList() {
    // A queued purchase is not consumed yet: asked now, the store would report it a second time.
    m_stateQueryWaits = hasResults();
    if (!m_stateQueryWaits) java::callVoid({kJavaClass, "queryInAppStateList", "()V"});
}

void BillManager::purchaseInAppProduct(const std::string& productId) {
    if (!forgetPaid(productId)) return PlatformFunc::showToast(localized("iap_fail"));
    java::callVoid({kJavaClass, "purchaseInAppProduct", "(Ljava/lang/String;)V"}, productId);
}

void BillManager::querySubscribeDetailList() {
    if (std::exchange(m_requestSubsList, true)) return;
    java::callVoid({kJavaClass, "querySubscribeDetailList", "()V"});
}

void BillManager::querySubscribeStateList() {
    java::callVoid({kJavaClass, "querySubscribeStateList", "()V"});
}

void BillManager::purchaseSubsProduct(int index) {
    java::callVoid({kJavaClass, "purchaseSubsProduct", "(I)V"}, index);
}

void BillManager::onInAppPurchaseResult(int code, const std::string& productId) {
    const std::scoped_lock lock(m_mutex);
    m_curInAppId = code == kSuccess ? productId : "";
    m_results.push_back({code, productId});
    SdkTools::setIsInBackground(false);
}

void BillManager::saveInAppPrice(const std::string& productId, const std::string& price) {
    const std::scoped_lock lock(m_mutex);
    m_products.emplace(productId, ProductData{productId, price});
    m_prices.push_back(price);
}

std::vector<std::string> BillManager::getInAppPriceVec() const {
    const std::scoped_lock lock(m_mutex);
    return m_prices;
}

void BillManager::setInAppPriceVec(std::vector<std::string> prices) {
    const std::scoped_lock lock(m_mutex);
    m_prices = std::move(prices);
}

std::string BillManager::getCurInAppId() const {
    const std::scoped_lock lock(m_mutex);
    return m_curInAppId;
}

void BillManager::setCurInAppId(std::string productId) {
    const std::scoped_lock lock(m_mutex);
    m_curInAppId = std::move(productId);
}

void BillManager::poll() {
    if (SdkTools::getIsInBackground()) return;
    const auto result = takeResult();
    if (!result) return;
    const std::string& productId = result->productId;
    if (result->code != kSuccess) {
        PlatformFunc::showToast(localized("iap_fail"));
    } else if (isPaid(productId)) {
        // Not before the mark and the diamonds are on disk.
        if (!settings().flush()) return;
        log::info("[Billing] %s was paid for already, and is consumed", productId.c_str());
        consume(productId);
    } else {
        grant(productId);
    }
    if (m_stateQueryWaits) queryInAppStateList();
}

bool BillManager::hasResults() const {
    const std::scoped_lock lock(m_mutex);
    return !m_results.empty();
}

std::optional<BillManager::BillResultStruct> BillManager::takeResult() {
    const std::scoped_lock lock(m_mutex);
    if (m_results.empty()) return std::nullopt;
    BillResultStruct oldest = std::move(m_results.front());
    m_results.pop_front();
    return oldest;
}

void BillManager::grant(const std::string& productId) {
    // A copy, since the callback may close the shop, which empties the slot.
    const PurchaseCallback purchased = m_purchased;
    if (!purchased) return;
    purchased(productId);
    // In the transaction of the diamonds: a kill before the consumption leaves both or neither.
    setPaid(productId, true);
    // Until the diamonds are on disk, the store's record is all that the player has.
    if (!settings().flush()) return;
    log::info("[Billing] %s is paid", productId.c_str());
    consume(productId);
}

void BillManager::consume(const std::string& productId) const {
    java::callVoid({kJavaClass, "consumeInAppPurchase", "(Ljava/lang/String;)V"}, productId);
}

// A store holds one unconsumed purchase of a product at a time, and a product is bought again only
// through here. So while its mark is up, any success for it is the purchase that was paid: reported
// again after a kill, or once more by a state query. The mark can go only now, before the next
// purchase of the product, once that one has been consumed again: a mark that went earlier would
// let a kill before the consumption pay it twice, and one that stayed past a new purchase would let
// that purchase go unpaid. A consumption that fails unseen is beyond this: the store keeps the paid
// purchase and refuses the new one, and since it does not say which purchase it refuses for, the
// mark cannot come back.
bool BillManager::forgetPaid(const std::string& productId) {
    if (isPaid(productId)) {
        // The paid purchase is consumed only once its diamonds are on disk.
        if (!settings().flush()) return false;
        {
            const std::scoped_lock lock(m_mutex);
            std::erase_if(m_results, [&](const BillResultStruct& result) {
                return result.code == kSuccess && result.productId == productId;
            });
        }
        consume(productId);
        setPaid(productId, false);
    }
    // Also when an earlier try left the cleared mark unstored: were it to come back after a kill,
    // the new purchase would go unpaid.
    return settings().flush();
}

bool BillManager::isPaid(const std::string& productId) {
    return UDManager::getInstance()->getUserBoolValue(kPaidKeyPrefix + productId, false);
}

void BillManager::setPaid(const std::string& productId, bool isPaid) {
    UDManager::getInstance()->setUserBoolValue(kPaidKeyPrefix + productId, isPaid);
}
