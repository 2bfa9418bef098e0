#include "home/PurchaseDialog.h"

#include <algorithm>
#include <array>

#include "core/Animations.h"
#include "core/CStrinCfg.h"
#include "core/GameData.h"
#include "core/MultiLangLabelTTF.h"
#include "core/Sounds.h"
#include "core/UIHelpers.h"
#include "core/Utils.h"
#include "engine/base/Log.h"
#include "game/Rewards.h"
#include "home/HomeTop.h"
#include "platform/BillManager.h"
#include "platform/RewardedVideo.h"
#include "platform/SdkTools.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

struct Pack {
    const char* productId;
    int diamonds;
    const char* icon;
};

constexpr std::array<Pack, 3> kPacks{{{"diamond_1", 150, "set_shop_icon_diamond_2.png"},
                                      {"diamond_2", 330, "set_shop_icon_diamond_3.png"},
                                      {"diamond_3", 1500, "set_shop_icon_diamond_3.png"}}};

int diamondsOf(const std::string& productId) {
    const auto* const pack = std::ranges::find(kPacks, productId, &Pack::productId);
    return pack == kPacks.end() ? 0 : pack->diamonds;
}

void credit(int diamonds) {
    GameData::getInstance()->addDiamondsAndNotify(diamonds);
    SongDataManager::shared()->playEffect(sounds::kDiamondReward);
}

}  // namespace

void PurchaseDialog::open() {
    showDialog(make<PurchaseDialog>(), dialogs::kPurchase);
}

PurchaseDialog::PurchaseDialog() : SettingDialog(862) {
    readPrices();
}

void PurchaseDialog::onEnter() {
    SettingDialog::onEnter();
    BillManager* billing = BillManager::getInstance();
    billing->setInAppPurchaseCallback([this](const std::string& id) { onPurchaseSucceed(id); });
    billing->setInAppQueryCallback([this] { onInAppProductQueryed(); });
    // Not before it has entered: asked twice, the store would report a waiting purchase twice.
    if (m_prices.empty()) {
        billing->queryInAppProductList();
    } else {
        billing->queryInAppStateList();
    }
}

void PurchaseDialog::onExit() {
    BillManager::getInstance()->setInAppPurchaseCallback({});
    BillManager::getInstance()->setInAppQueryCallback({});
    SettingDialog::onExit();
}

void PurchaseDialog::initView() {
    SettingDialog::initView();
    addTitleBar(kTallTitleBar);
    getContainer()->add(MultiLangLabelTTF::create("dialog_title_shop", 40), belowTop(60));
    addBalance();
    addVideoOffer();
    addPackOffer(0, onPurchase1Clicked);
    addPackOffer(1, onPurchase2Clicked);
    addPackOffer(2, onPurchase3Clicked);
}

void PurchaseDialog::addBalance() {
    Node* box =
        getContainer()->add(Sprite::fromFrame("set_shop_img_diamond_bg.png"), belowTop(150));
    m_balanceLabel = addLabel(box, "", 40, {135, box->center().y});
    showBalance();
}

void PurchaseDialog::addVideoOffer() {
    auto* button = MySprite::createWithSpriteFrameName(kYellowButton,
                                                       [this](MySprite*) { onVideoAdsClicked(); });
    Node* icon = button->add(Sprite::fromFrame("set_shop_icon_ad.png"), button->center());
    Node* label = button->add(MultiLangLabelTTF::create("btn_free", 36), button->center());
    fitIconAndLabel(button, icon, label, 5);
    addRow(0, "set_shop_icon_diamond_1.png", kVideoDiamonds, button);
}

void PurchaseDialog::addPackOffer(std::size_t pack, void (*onClick)()) {
    auto* button =
        MySprite::createWithSpriteFrameName(m_buttonImage, [onClick](MySprite*) { onClick(); });
    m_packButtons.push_back(button);
    m_priceLabels.push_back(button->add(zel_CreateLabel("", 36, false), button->center()));
    keepWithinWidth(m_priceLabels.back(), captionWidth(button));
    showPrice(pack);
    addRow(pack + 1, kPacks[pack].icon, kPacks[pack].diamonds, button);
}

void PurchaseDialog::addRow(std::size_t row, const std::string& icon, int diamonds,
                            MySprite* button) {
    Node* strip = getContainer()->add(Sprite::fromFrame("set_shop_img_item_bg.png"),
                                      belowTop(290 + 135.0f * row));
    const float y = strip->center().y;
    strip->add(Sprite::fromFrame(icon), {85, y});
    addLabel(strip, format("x %d", diamonds), 40, {200, y}, {10, 145, 245}, anchor::left);
    strip->add(button, {strip->width() - 130, y});
}

void PurchaseDialog::readPrices() {
    m_prices = BillManager::getInstance()->getInAppPriceVec();
    m_buttonImage = m_prices.empty() ? kGrayButton : kYellowButton;
}

void PurchaseDialog::showPrice(std::size_t pack) {
    m_priceLabels[pack]->setText(pack < m_prices.size() ? m_prices[pack]
                                                        : localized("lottery_btn_loading"));
    m_packButtons[pack]->setSpriteFrame(m_buttonImage);
}

void PurchaseDialog::showBalance() {
    m_balanceLabel->setText(Int2String(GameData::getInstance()->getDiamondNum()));
}

void PurchaseDialog::onVideoAdsClicked() {
    const bool isShown = showRewardedVideo([self = Ref(this)] { self->onRewardAdViewed(); },
                                           [] { BasicDialogTouchEnable(true); });
    if (isShown) BasicDialogTouchEnable(false);
}

void PurchaseDialog::onRewardAdViewed() {
    logVideoReward(VideoReward::Diamond);
    credit(kVideoDiamonds);
    if (isRunning()) showBalance();
    BasicDialogTouchEnable(true);
}

void PurchaseDialog::purchase(std::size_t pack) {
    SdkTools::getInstance()->setAppResumeType(AppResumeTypeEnum::Purchase);
    BillManager::getInstance()->purchaseInAppProduct(kPacks[pack].productId);
}

void PurchaseDialog::onPurchaseSucceed(const std::string& productId) {
    log::debug("Ossimvale PurchaseDialog::onPurchaseSucceed %s", productId.c_str());
    credit(diamondsOf(productId));
    showBalance();
    m_balanceLabel->run(pulse(1.1f));
}

void PurchaseDialog::onInAppProductQueryed() {
    readPrices();
    if (m_prices.size() != m_priceLabels.size()) return;
    for (std::size_t pack = 0; pack < m_prices.size(); ++pack) showPrice(pack);
}
