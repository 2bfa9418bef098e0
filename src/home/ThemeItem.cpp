/*
 * Builds a card from a layout file and derives what it shows from the theme's state. The use
 * button leads straight to use(), while the video and diamond buttons reach it through
 * unlockAndUse(). use() changes the current theme and posts kThemeChange; the card does not
 * refresh itself, but relies on whoever hears that message to call updateView().
 */
#include "home/ThemeItem.h"

#include "core/CStrinCfg.h"
#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/Sounds.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "engine/app/NotificationCenter.h"
#include "home/PurchaseDialog.h"
#include "platform/RewardedVideo.h"
#include "song/SongDataManager.h"
#include "song/ThemeManager.h"

using namespace engine;

namespace {

constexpr const char* kUseText = "skin_shop_item_use";
constexpr float kLabelSize = 35;

// Has to run again whenever the label's text changes, because the pair's width changes with it.
void alignWithIcon(Node* button, Label* label) {
    fitIconAndLabel(button, button->childNamed("Img_BtnIcon"), label, 5);
}

}  // namespace

ThemeItem* ThemeItem::create(const ThemeModel* theme) {
    return make<ThemeItem>(theme);
}

ThemeItem::ThemeItem(const ThemeModel* theme) : m_theme(theme) {
    setSize({330, 438});
    setAnchorPoint(anchor::middle);
    notifications().observe(this, msg::kLanguageChange, [this](Object*) { onLanguageNotified(); });
}

bool ThemeItem::init() {
    Node* root = add(UITools::getUIRootNode("SkinItem.csb"), center());
    initImages(root);
    initButtons(root);
    // The parts are looked up by name in the layout. If one is missing, init() fails here, before
    // the code below uses the pointers.
    if (!m_lockMark || !m_inUseMark || !m_adButton || !m_diamondButton || !m_useButton)
        return false;
    m_adButton->setSwallowsTouches(false);
    addLabels();
    updateView();
    return true;
}

void ThemeItem::initImages(Node* root) {
    UITools::loadImageTexture(UITools::initImageView(root, "Img_IconSkin"),
                              m_theme->getAvatarIcon(), true);
    m_lockMark = UITools::initImageView(root, "Img_IconLock");
    m_inUseMark = UITools::initImageView(root, "Img_IconSelect");
}

void ThemeItem::initButtons(Node* root) {
    m_adButton = UITools::initBtnImageView(root, "Btn_Ad", [this](Widget*) { trialCallback(); });
    m_diamondButton =
        UITools::initBtnImageView(root, "Btn_Diamond", [this](Widget*) { unlockCallback(); });
    m_useButton = UITools::initBtnImageView(root, "Btn_Use", [this](Widget*) { useItCallback(); });
}

void ThemeItem::addLabels() {
    const std::string price = Int2String(m_theme->getUnlockVal());
    // The price is the same in all languages, so it is aligned once, unlike the video button's
    // label.
    alignWithIcon(m_diamondButton, addLabel(m_diamondButton, price, kLabelSize, {70, 43}));
    m_adLabel = addLabel(m_adButton, "", kLabelSize, {60, 43});
    m_useLabel = addLabel(m_useButton, "", kLabelSize, m_useButton->center());
    // The label is still empty here; onLanguageNotified() below fills in both captions.
    keepWithinWidth(m_useLabel, captionWidth(m_useButton));
    onLanguageNotified();
}

void ThemeItem::onLanguageNotified() {
    m_adLabel->setText(localized(kUseText));
    m_useLabel->setText(localized(kUseText));
    alignWithIcon(m_adButton, m_adLabel);
}

void ThemeItem::updateView() {
    const bool isInUse = m_theme->getID() == ThemeManager::getInstance()->getThemeId();
    // A theme in use is not for sale even if it is marked as locked. So one of three states holds:
    // in use shows only its mark, for sale shows the lock and both offers, and otherwise only the
    // use button is seen.
    const bool isForSale = !isInUse && m_theme->getIsLocked();
    m_inUseMark->setVisible(isInUse);
    for (Node* part : {m_lockMark, m_adButton, m_diamondButton}) part->setVisible(isForSale);
    m_useButton->setVisible(!isInUse && !isForSale);
}

// In these two, another finger may have unlocked the theme since the button was pressed.
void ThemeItem::trialCallback() {
    if (!m_theme->getIsLocked()) return;
    // The video ends after this call has returned, so the callback holds a Ref to the card instead
    // of a bare pointer.
    showRewardedVideo([self = Ref(this)] { self->onRewardAdViewed(); });
}

void ThemeItem::unlockCallback() {
    if (!m_theme->getIsLocked()) return;
    const int price = m_theme->getUnlockVal();
    // An exact balance is enough: at a price of 300, 300 diamonds buy the theme, while 299 open
    // the purchase dialog and leave the theme locked.
    if (GameData::getInstance()->getDiamondNum() < price) return PurchaseDialog::open();
    SongDataManager::shared()->playEffect(sounds::kDiamondReward);
    unlockAndUse();
    // Paid last, so that whoever is notified of the new balance finds the theme already unlocked
    // and in use.
    GameData::getInstance()->addDiamondsAndNotify(-price);
}

void ThemeItem::useItCallback() {
    SongDataManager::shared()->playClickEffect();
    use();
}

void ThemeItem::onRewardAdViewed() {
    logVideoReward(VideoReward::Skin);
    unlockAndUse();
}

void ThemeItem::unlockAndUse() {
    // Unlocking comes before use(), whose message makes cards read the lock state again.
    ThemeManager::getInstance()->unlock(m_theme->getID());
    use();
}

void ThemeItem::use() {
    // The new theme must be set before the message goes out, since updateView() compares each
    // card's ID with the current one.
    ThemeManager::getInstance()->setCurrentTheme(m_theme->getID(), true);
    notifications().post(msg::kThemeChange);
}
