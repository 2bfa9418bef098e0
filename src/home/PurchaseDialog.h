#pragma once

#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "home/SettingDialog.h"

/// The diamond shop: the balance, a few diamonds for a video, and three packs from the store.
class PurchaseDialog : public SettingDialog {
public:
    /// Opens the shop over the running scene, unless it is open there already.
    static void open();
    PurchaseDialog();

    void initView() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addBalance();
    void addVideoOffer();
    void addPackOffer(std::size_t pack, void (*onClick)());
    void addRow(std::size_t row, const std::string& icon, int diamonds, MySprite* button);
    void readPrices();
    void showPrice(std::size_t pack);
    void showBalance();

    void onVideoAdsClicked();
    void onRewardAdViewed();
    static void purchase(std::size_t pack);
    static void onPurchase1Clicked() { purchase(0); }
    static void onPurchase2Clicked() { purchase(1); }
    static void onPurchase3Clicked() { purchase(2); }
    void onPurchaseSucceed(const std::string& productId);
    void onInAppProductQueryed();

    std::string m_buttonImage;
    // These three are in the order of the packs.
    std::vector<std::string> m_prices;
    std::vector<engine::Label*> m_priceLabels;
    std::vector<MySprite*> m_packButtons;
    engine::Label* m_balanceLabel = nullptr;
};
