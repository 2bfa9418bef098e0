#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// The native half of the Java side's billing. Results and prices arrive on Java threads; a poll
/// on the engine thread has each success granted and then consumes it, and reports each failure.
class BillManager {
public:
    using PurchaseCallback = std::function<void(const std::string& productId)>;
    using QueryCallback = std::function<void()>;

    /// Any thread may call this.
    static BillManager* getInstance();

    /// Asks for the prices, once in a run.
    void queryInAppProductList();
    /// Has the purchases that were never consumed reported again.
    void queryInAppStateList();
    /// Says that the purchase failed when the product cannot be readied to be bought again.
    void purchaseInAppProduct(const std::string& productId);
    /// A purchase as the store reports it: a product id, or one followed by "#" and a token that
    /// names that purchase of it.
    static std::string productOf(const std::string& purchase);
    /// Whether the purchase was paid and may not yet be consumed.
    static bool isPaid(const std::string& purchase);
    /// The most purchases of a product that are paid and may wait for their consumption. A store
    /// holds one unconsumed purchase of a product at a time, and sells the next only once that is
    /// consumed; more are held only by a store that cannot consume them, and then each beyond these
    /// waits, unpaid, with the store. 64 names of the sandbox store's are some 3 KiB.
    static constexpr std::size_t kLargestPaidNames = 64;

    // The same three for subscriptions, of which the game sells none.
    void querySubscribeDetailList();
    void querySubscribeStateList();
    void purchaseSubsProduct(int index);

    // Any thread may call these six.
    /// Code 0 is a success.
    void onInAppPurchaseResult(int code, const std::string& purchase);
    void saveInAppPrice(const std::string& productId, const std::string& price);
    /// The formatted prices, in order of arrival.
    std::vector<std::string> getInAppPriceVec() const;
    void setInAppPriceVec(std::vector<std::string> prices);
    /// The product of the last result; empty when that was a failure.
    std::string getCurInAppId() const;
    void setCurInAppId(std::string productId);

    /// Grants a purchase. While there is no callback, a purchase stays with the store.
    const PurchaseCallback& getInAppPurchaseCallback() const { return m_purchased; }
    void setInAppPurchaseCallback(PurchaseCallback callback) { m_purchased = std::move(callback); }
    const QueryCallback& getInAppQueryCallback() const { return m_queried; }
    void setInAppQueryCallback(QueryCallback callback) { m_queried = std::move(callback); }
    bool getRequestInAppList() const { return m_requestInAppList; }
    void setRequestInAppList(bool requested) { m_requestInAppList = requested; }
    bool getRequestSubsList() const { return m_requestSubsList; }
    void setRequestSubsList(bool requested) { m_requestSubsList = requested; }

private:
    struct ProductData {
        std::string productId;
        std::string price;
    };
    struct BillResultStruct {
        int code;
        std::string purchase;
        /// How many results came before it.
        std::size_t number = 0;
    };
    struct Sale {
        std::string productId;
        /// The number of the first result that may be of it.
        std::size_t firstResult;
    };

    BillManager();
    void poll();
    bool hasResults() const;
    std::optional<BillResultStruct> takeResult();
    void grant(const BillResultStruct& result);
    /// Whether the result is of the awaited sale, which is then no longer awaited.
    bool takeSale(const BillResultStruct& result);
    /// Whether the mark of the purchase's product can take its name.
    static bool hasRoomFor(const std::string& purchase);
    void consume(const std::string& purchase) const;
    /// Readies a product to be bought again; false when that cannot be stored.
    bool forgetPaid(const std::string& productId);
    static bool isPaidByName(const std::string& purchase);
    /// In the transaction of the diamonds. A sale forgets the names that were paid before it.
    static void setPaid(const std::string& purchase, bool isSale = false);

    /// Guards the five members below it.
    mutable std::mutex m_mutex;
    std::map<std::string, ProductData> m_products;
    std::deque<BillResultStruct> m_results;
    std::vector<std::string> m_prices;
    std::string m_curInAppId;
    std::size_t m_resultCount = 0;

    PurchaseCallback m_purchased;
    QueryCallback m_queried;
    bool m_requestInAppList = false;
    bool m_requestSubsList = false;
    bool m_stateQueryWaits = false;
    /// The purchase asked for whose result the store has not yet reported.
    std::optional<Sale> m_sale;
};
