#include "platform/BillManager.h"

#include <algorithm>
#include <sstream>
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
/// Followed by a product id: a purchase of it was paid and may wait for its consumption. A store
/// that names no purchase leaves this mark, which stands for any purchase of the product.
constexpr const char* kPaidKeyPrefix = "iap_paid_";
/// Followed by a product id: the purchases of it that were paid since its last sale, as the store
/// names them, oldest first and one a line.
constexpr const char* kPaidNamesKeyPrefix = "iap_paid_purchases_";
/// Between a product id and the token that names one purchase of it.
constexpr char kNameMark = '#';

bool isNamed(const std::string& purchase) {
    return purchase.find(kNameMark) != std::string::npos;
}

std::vector<std::string> paidNames(const std::string& productId) {
    std::vector<std::string> names;
    std::istringstream lines(
        UDManager::getInstance()->getUserStringValue(kPaidNamesKeyPrefix + productId, ""));
    for (std::string name; std::getline(lines, name);) names.push_back(name);
    return names;
}

bool hasUnnamedMark(const std::string& productId) {
    return UDManager::getInstance()->getUserBoolValue(kPaidKeyPrefix + productId, false);
}

void setUnnamedMark(const std::string& productId, bool isUp) {
    UDManager::getInstance()->setUserBoolValue(kPaidKeyPrefix + productId, isUp);
}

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
    {
        const std::scoped_lock lock(m_mutex);
        m_sale = Sale{productId, m_resultCount};
    }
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

void BillManager::onInAppPurchaseResult(int code, const std::string& purchase) {
    const std::scoped_lock lock(m_mutex);
    m_curInAppId = code == kSuccess ? productOf(purchase) : "";
    m_results.push_back({code, purchase, m_resultCount++});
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
    const std::string& purchase = result->purchase;
    if (result->code != kSuccess) {
        takeSale(*result);
        PlatformFunc::showToast(localized("iap_fail"));
    } else if (isPaid(purchase)) {
        // A mark that names no purchase was left by a store, or a version, that named none: it
        // takes one purchase that is named, and names it from then on.
        if (isNamed(purchase) && !isPaidByName(purchase)) setPaid(purchase);
        // Not before the mark and the diamonds are on disk.
        if (!settings().flush()) return;
        log::info("[Billing] %s was paid for already, and is consumed", purchase.c_str());
        consume(purchase);
    } else {
        grant(*result);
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

void BillManager::grant(const BillResultStruct& result) {
    const std::string& purchase = result.purchase;
    // A copy, since the callback may close the shop, which empties the slot.
    const PurchaseCallback purchased = m_purchased;
    if (!purchased) return;
    const bool isSale = takeSale(result);
    if (!isSale && !hasRoomFor(purchase)) {
        return log::warning("[Billing] %s waits: more of its purchases are paid than are kept",
                            purchase.c_str());
    }
    purchased(productOf(purchase));
    // In the transaction of the diamonds: a kill before the consumption leaves both or neither.
    setPaid(purchase, isSale);
    // Until the diamonds are on disk, the store's record is all that the player has.
    if (!settings().flush()) return;
    log::info("[Billing] %s is paid", purchase.c_str());
    consume(purchase);
}

// A store sells a product only while it holds none of it, and a state query asked before the
// sale may report a purchase of it that is held: the first result of the product after the ask
// is of the sale.
bool BillManager::takeSale(const BillResultStruct& result) {
    if (!m_sale || result.number < m_sale->firstResult) return false;
    if (productOf(result.purchase) != m_sale->productId) return false;
    m_sale.reset();
    return true;
}

bool BillManager::hasRoomFor(const std::string& purchase) {
    return !isNamed(purchase) || paidNames(productOf(purchase)).size() < kLargestPaidNames;
}

void BillManager::consume(const std::string& purchase) const {
    java::callVoid({kJavaClass, "consumeInAppPurchase", "(Ljava/lang/String;)V"}, purchase);
}

// A purchase that the store names is paid once by its name, which stays marked: a report of it
// after a kill, or once more by a state query, is consumed, while a purchase made elsewhere (a
// redeemed code, another device) has a name of its own and is paid. Before the next purchase the
// last paid one is consumed again, in case that failed unseen. A name stays marked until a sale of
// its product, which the store makes only once it holds none of the product's purchases: dropped
// earlier, a purchase whose consumption keeps failing would be paid again at each report.
//
// A mark that names no purchase stands for any purchase of the product. A store holds one
// unconsumed purchase of a product at a time, and a product is bought again only through here, so
// such a mark can go only now, before the next purchase, once the paid one has been consumed again:
// a mark that went earlier would let a kill before the consumption pay it twice, and one that
// stayed past a new purchase would let that purchase go unpaid.
bool BillManager::forgetPaid(const std::string& productId) {
    if (const std::vector<std::string> names = paidNames(productId); !names.empty()) {
        if (!settings().flush()) return false;
        consume(names.back());
    }
    if (hasUnnamedMark(productId)) {
        // The paid purchase is consumed only once its diamonds are on disk.
        if (!settings().flush()) return false;
        {
            const std::scoped_lock lock(m_mutex);
            std::erase_if(m_results, [&](const BillResultStruct& result) {
                return result.code == kSuccess && productOf(result.purchase) == productId;
            });
        }
        consume(productId);
        setUnnamedMark(productId, false);
    }
    // Also when an earlier try left the cleared mark unstored: were it to come back after a kill,
    // the new purchase would go unpaid.
    return settings().flush();
}

std::string BillManager::productOf(const std::string& purchase) {
    return purchase.substr(0, purchase.find(kNameMark));
}

bool BillManager::isPaid(const std::string& purchase) {
    return hasUnnamedMark(productOf(purchase)) || isPaidByName(purchase);
}

bool BillManager::isPaidByName(const std::string& purchase) {
    const std::vector<std::string> names = paidNames(productOf(purchase));
    return isNamed(purchase) && std::ranges::find(names, purchase) != names.end();
}

void BillManager::setPaid(const std::string& purchase, bool isSale) {
    const std::string productId = productOf(purchase);
    if (!isNamed(purchase)) return setUnnamedMark(productId, true);
    std::vector<std::string> names = isSale ? std::vector<std::string>{} : paidNames(productId);
    names.push_back(purchase);
    const auto kept = std::min(names.size(), kLargestPaidNames);
    std::string text;
    for (auto name = names.end() - static_cast<std::ptrdiff_t>(kept); name != names.end(); ++name)
        text += *name + '\n';
    UDManager::getInstance()->setUserStringValue(kPaidNamesKeyPrefix + productId, text);
    if (hasUnnamedMark(productId)) setUnnamedMark(productId, false);
}
