#include "home/LanguageListItem.h"

#include <cmath>

#include "core/MultiManager.h"
#include "core/Notifications.h"
#include "core/UIHelpers.h"
#include "engine/app/NotificationCenter.h"
#include "engine/ui/HitTest.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

struct Look {
    Color tint;
    Color name;
    const char* mark;
};

constexpr Look kCurrent{{255, 207, 214}, {235, 90, 90}, "set_language_img_select.png"};
constexpr Look kOther{{105, 170, 240}, colors::white, "set_language_img_select_bg.png"};

/// How far a finger may slip up or down and still tap.
constexpr float kTapSlip = 5;

}  // namespace

LanguageListItem* LanguageListItem::create(LanguageType language, const std::string& displayName) {
    return make<LanguageListItem>(language, displayName);
}

LanguageListItem::LanguageListItem(LanguageType language, const std::string& displayName) {
    initView();
    listen();
    updateView(language, displayName);
}

void LanguageListItem::initView() {
    setSize({580, 96});
    m_background = add(
        NineSliceSprite::fromFrame("set_language_img_item_select.png", {32, 32, 16, 16}), center());
    m_background->setSize(size());
    m_nameLabel = addLabel(this, "", 38, {34, center().y}, colors::white, anchor::left);
    m_mark = add(make<Sprite>(), {width() - 42, center().y});
}

void LanguageListItem::listen() {
    InputListener* listener = addListener();
    listener->swallows = false;
    listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    notifications().observe(this, msg::kLanguageChange, [this](Object*) { onLanguageNotified(); });
}

void LanguageListItem::updateView(LanguageType language, const std::string& displayName) {
    m_languageType = language;
    m_nameLabel->setText(displayName);
    onLanguageNotified();
}

bool LanguageListItem::isCurrent() const {
    return m_languageType == MultiManager::getInstance()->getCurLanguageType();
}

void LanguageListItem::onLanguageNotified() {
    const Look& look = isCurrent() ? kCurrent : kOther;
    m_background->setColor(look.tint);
    m_nameLabel->setColor(look.name);
    m_mark->setFrame(look.mark);
}

bool LanguageListItem::onTouchBegan(const Touch& touch) {
    // The part of a row that the list clips lies under the title bar or outside the dialog.
    if (!isSeenAt(*this, touch.location)) return false;
    m_moved = false;
    return true;
}

void LanguageListItem::onTouchMoved(const Touch& touch) {
    m_moved |= !containsWorldPoint(touch.location) ||
               std::abs(touch.location.y - touch.start.y) > kTapSlip;
}

void LanguageListItem::onTouchEnded(const Touch& touch) {
    if (m_moved || !containsWorldPoint(touch.location)) return;
    SongDataManager::shared()->playClickEffect();
    if (!isCurrent()) MultiManager::getInstance()->changeLanguage(m_languageType);
}
