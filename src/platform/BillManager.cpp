#include "platform/BillManager.h"

#include <utility>

#include "core/CStrinCfg.h"
#include "core/PlatformFunc.h"
#include "engine/app/Scheduler.h"
#include "engine/app/WorkQueue.h"
#include "engine/java/Java.h"
#include "engine/storage/Settings.h"
#include "platform/SdkTools.h"

using namespace engine;

namespace {

constexpr const char* kJavaClass = "org/velquorandis/tools/BillingManager";
constexpr float kPollInterval = 0.1f;
constexpr int kSuccess = 0;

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
    if (result->code == kSuccess) {
        grant(result->productId);
    } else {
        PlatformFunc::showToast(localized("iap_fail"));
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

void BillManager::grant(const std::string& productId) const {
    // A copy, since the callback may close the shop, which empties the slot.
    const PurchaseCallback purchased = m_purchased;
    if (!purchased) return;
    purchased(productId);
    // Until the diamonds are on disk, the store's record is all that the player has.
    if (!settings().flush()) return;
    java::callVoid({kJavaClass, "consumeInAppPurchase", "(Ljava/lang/String;)V"}, productId);
}
