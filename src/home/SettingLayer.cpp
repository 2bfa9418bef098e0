/*
 * Builds a scrolling list from a table of rows and sends every click through one switch to the
 * matching action. The row value travels with the click callback, so the rows need no classes of
 * their own. The consent row appears only where the GDPR check asks for it, and the list gets
 * shorter without it. The sound row is the one whose look changes after it is built, which is why
 * its sprite is kept in a field.
 */
#include "home/SettingLayer.h"

#include <algorithm>

#include "core/AppSettings.h"
#include "core/Audio.h"
#include "core/MultiLangLabelTTF.h"
#include "core/PlatformFunc.h"
#include "core/UIHelpers.h"
#include "engine/app/Device.h"
#include "engine/base/Log.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/ui/Panel.h"
#include "home/DeveloperInfoDialog.h"
#include "home/LanguageSetDialog.h"
#include "home/PurchaseDialog.h"
#include "home/RateUsDialog.h"
#include "home/TabScrollView.h"
#include "platform/GDPRSdk.h"
#include "platform/SdkTools.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

using Row = SettingLayer::Row;

struct RowLook {
    Row row;
    const char* textKey;
    const char* icon;
};

// The list is laid out from top to bottom in the order of this table. A new row also needs a case
// in onItemClick and a larger list height.
constexpr RowLook kRows[] = {{Row::Shop, "setting_shop", "set_icon_shop.png"},
                             {Row::Sound, "setting_sound", "set_icon_sound.png"},
                             {Row::Rate, "setting_rate", "set_icon_rate.png"},
                             {Row::Language, "setting_language", "set_icon_language.png"},
                             {Row::Privacy, "setting_privacy", "set_icon_privacy.png"},
                             {Row::Terms, "setting_terms", "set_icon_privacy.png"},
                             {Row::Consent, "setting_gdpr", "set_icon_gdpr.png"},
                             {Row::Version, "setting_version", "set_icon_version.png"}};

// Eight rows of 170 take up 1360 of the list height of 1495, which leaves 135 for the tab bar.
constexpr Size kRowSize{682, 170};
/// All the rows, and room for the tab bar below the last.
constexpr float kListHeight = 1495;
constexpr float kTextLeft = 196;

Node* createRowBackground() {
    auto* card = NineSliceSprite::fromFrame("set_img_item_bg.png", {52, 52, 20, 20});
    card->setSize({kRowSize.width, 158});
    card->add(Sprite::fromFrame("set_img_item_bg_2.png"), {4, card->center().y})
        ->setAnchorPoint(anchor::left);
    return card;
}

// Reads the state from the audio object each time, so the picture needs no flag of its own that
// could disagree with it.
const char* soundSwitchFrame() {
    return Audio::getInstance()->getEffectCanPlay() ? "set_img_sound_on.png"
                                                    : "set_img_sound_off.png";
}

void playClick() {
    SongDataManager::shared()->playClickEffect();
}

}  // namespace

SettingLayer::SettingLayer() = default;

bool SettingLayer::init() {
    initView();
    return true;
}

void SettingLayer::initView() {
    const bool asksConsent = GDPRSdk::getInstance()->isGDPRCountry();
    // Without the consent row the list is 1495 - 170 = 1325 high.
    const float listHeight = kListHeight - (asksConsent ? 0 : kRowSize.height);
    ScrollView* list = addTabScrollView(this);
    // The content is at least as high as the view, so that a short list still starts at the top
    // edge.
    list->setContentSize({width(), std::max(list->height(), listHeight)});

    // Rows are placed by their centres and y falls from row to row: with a content height of 1495
    // the first lies at 1410, the next at 1240.
    Vec2 position{center().x, list->contentSize().height - kRowSize.height / 2};
    for (const RowLook& look : kRows) {
        // Skipping before the position moves on leaves no gap where the row would have been.
        if (look.row == Row::Consent && !asksConsent) continue;
        list->content().add(createRow(look.row, look.textKey, look.icon), position);
        position.y -= kRowSize.height;
    }
}

Node* SettingLayer::createRow(Row row, const char* textKey, const char* icon) {
    auto* item = make<Panel>();
    item->setSize(kRowSize);
    item->setAnchorPoint(anchor::middle);
    item->setTag(static_cast<int>(row));
    item->setTouchEnabled(true);
    item->setClickCallback([this, row](Widget*) { onItemClick(row); });

    const float y = item->center().y;
    item->add(createRowBackground(), item->center());
    item->add(Sprite::fromFrame(icon), {70, y})->setScale(2);
    // The right side has to exist before the text is limited, because its left edge decides how
    // much room the text has.
    const Node* rightSide = addRightSide(item, row);
    Label* text =
        item->add(MultiLangLabelTTF::create(textKey, 40, {10, 145, 245}), {kTextLeft, y}, 1);
    text->setAnchorPoint(anchor::left);
    // Both boxes are in world coordinates, so their difference is the right side's offset within
    // the row. If it starts at 600, the text may take 600 - 196 - 12 = 392.
    keepWithinWidth(text, rightSide->worldBox().x - item->worldBox().x - kTextLeft - 12);
    return item;
}

// Returns the node at the right end, which createRow measures. For the sound row it also stores
// the switch that onSoundClick changes later.
Node* SettingLayer::addRightSide(Node* item, Row row) {
    const Vec2 edge = kRowSize.at(anchor::right);
    if (row == Row::Sound) {
        m_soundSwitch = item->add(Sprite::fromFrame(soundSwitchFrame()), edge - Vec2{80, 0});
        return m_soundSwitch;
    }
    // Ends the version text and the arrows at x 660, which is 22 short of the row's width of 682.
    // The switch is placed by its centre instead, at 602.
    const Vec2 end = edge - Vec2{22, 0};
    if (row == Row::Version) {
        const std::string version = format("v%s", PlatformFunc::getVersionName().c_str());
        Node* label = addLabel(item, version, 30, end, {155, 155, 155}, anchor::right);
        label->setZOrder(1);
        return label;
    }
    Node* arrow = item->add(Sprite::fromFrame("set_icon_arrow.png"), end);
    arrow->setAnchorPoint(anchor::right);
    return arrow;
}

void SettingLayer::onItemClick(Row row) {
    switch (row) {
        case Row::Shop: return onShopClick();
        case Row::Sound: return onSoundClick();
        case Row::Rate: return onRateClick();
        case Row::Language: return onLanguageClick();
        case Row::Privacy: return onPrivacyClick();
        case Row::Terms: return onTermsClick();
        case Row::Consent: return SdkTools::getInstance()->showUpdateGdprDialog();
        case Row::Version: return onDevInfoClick();
    }
}

void SettingLayer::onShopClick() {
    playClick();
    PurchaseDialog::open();
}

// The new state is set before the frame is chosen, since soundSwitchFrame reads it back. The click
// is played only after turning effects on, so switching them off stays silent.
void SettingLayer::onSoundClick() {
    const bool turnsOn = !Audio::getInstance()->getEffectCanPlay();
    Audio::getInstance()->setEffectCanPlay(turnsOn);
    m_soundSwitch->setFrame(soundSwitchFrame());
    if (turnsOn) playClick();
}

void SettingLayer::onRateClick() {
    playClick();
    RateUsDialog::open();
}

void SettingLayer::onLanguageClick() {
    playClick();
    LanguageSetDialog::open();
}

void SettingLayer::onPrivacyClick() {
    playClick();
    device::openUrl(AppSettings::getInstance()->privacyUrl());
}

void SettingLayer::onTermsClick() {
    playClick();
    device::openUrl(AppSettings::getInstance()->termsUrl());
}

void SettingLayer::onDevInfoClick() {
    DeveloperInfoDialog::open();
}
