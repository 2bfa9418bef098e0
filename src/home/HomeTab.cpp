/*
 * Draws four tabs and adds the event button as soon as an event is active, which may be in init or
 * at a later message. TabStrip keeps the selection, and the overrides here only change how the
 * tabs look and log the page. The event handlers rely on m_eventButton, which stays null until
 * addEventButton sets it, and the dot and burst handlers do nothing before that. Messages are
 * observed only between onEnter and onExit.
 */
#include "home/HomeTab.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/ResourceHandler.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "engine/action/Actions.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "event/EventArt.h"
#include "event/EventBoxes.h"
#include "event/EventLayer.h"
#include "platform/SdkTools.h"

using namespace engine;

namespace {

// Lets a refresh find the dot that an earlier one added.
constexpr int kRedDotTag = 10201;

struct Tab {
    /// From the middle of the bar.
    float x;
    // The number in the picture's file name: the outer tabs share 0 and the inner ones share 1.
    int highlight;
    float highlightAnchorX;
    const char* pageEvent;
};

constexpr float kTabsWidth = 720;

// Indexed by HomeTabType, so the order must match that enum. The places are 180 points apart, a
// quarter of kTabsWidth.
constexpr std::array<Tab, HomeTab::kTabCount> kTabs{{
    {-270, 0, 0.7f, "e_page_home"},
    {-90, 1, 0.5f, "e_page_shop"},
    {90, 1, 0.5f, "e_page_challenge"},
    {270, 0, 0.3f, "e_page_setting"},
}};

// Only locked boxes change, so one that is in another state keeps it. The states are a copy, which
// the updates in the loop do not disturb. kEventBoxes needs an entry for every state.
void markEarnedBoxesClaimable() {
    GameData* data = GameData::getInstance();
    const std::vector<ClaimStateEnum> states = data->getBoxStateVec();
    const int badges = data->getCurEventData().BadgeNum;
    for (int box = 0; box < std::ssize(states); ++box) {
        if (states[box] == ClaimStateEnum::Locked && badges >= kEventBoxes[box].badgesNeeded) {
            data->updateEventBoxState(box, ClaimStateEnum::Claimable);
        }
    }
}

bool hasClaimableBox() {
    return std::ranges::count(GameData::getInstance()->getBoxStateVec(), ClaimStateEnum::Claimable);
}

void scaleIcon(Node& icon, float seconds, float scale) {
    // A quick release can come before the 0.1 seconds of the press are over; without the stop both
    // scalings would run on the icon together.
    icon.stopAllActions();
    icon.run(scaleTo(seconds, scale));
}

}  // namespace

HomeTab* HomeTab::create(Size size, HomeTabType selected) {
    return make<HomeTab>(size, selected);
}

HomeTab::HomeTab(Size size, HomeTabType selected)
    : TabStrip(size, kTabCount, static_cast<int>(selected)) {
    // The icons keep the spacing of a phone's width in a wider window, and so do their tabs.
    setTabsWidth(std::min(size.width, kTabsWidth));
}

bool HomeTab::init() {
    addBackground();
    for (int tab = 0; tab < kTabCount; ++tab) addTab(tab);
    // Called directly for an event that is already active, since the bar observes nothing until
    // onEnter.
    onMsgEventResDownloaded();
    updateSelectView();
    return true;
}

void HomeTab::onEnter() {
    NotificationCenter& center = notifications();
    center.observe(this, msg::kEventDownloaded, [this](Object*) { onMsgEventResDownloaded(); });
    center.observe(this, msg::kEventDotRefresh, [this](Object*) { onMsgRefreshEventDot(); });
    center.observe(this, msg::kBadgeCollectAni, [this](Object*) { onMsgCollectBadgeAni(); });
}

void HomeTab::onExit() {
    notifications().removeObservers(this);
}

void HomeTab::addBackground() {
    Sprite* background = add(Sprite::fromFrame("home_tab_img_bg.png"), {width() / 2, 0});
    background->setAnchorPoint(anchor::bottom);
    background->setScale(2);
}

void HomeTab::addTab(int tab) {
    const Tab& look = kTabs[tab];
    const float x = width() / 2 + look.x;
    auto* highlight = Sprite::fromFrame(format("home_tab_img_select_%d.png", look.highlight));
    // The right half mirrors the left one, so one picture serves both sides; the anchors 0.7 and
    // 0.3 mirror each other likewise.
    highlight->setFlippedX(look.x > 0);
    highlight->setAnchorPoint({look.highlightAnchorX, 0});
    m_highlights[tab] = add(highlight, {x, 0});
    m_icons[tab] = add(Sprite::fromFrame(format("home_tab_icon_%d.png", tab)), {x, 76}, 1);
}

void HomeTab::updateSelectView() {
    for (int tab = 0; tab < kTabCount; ++tab) m_highlights[tab]->setVisible(tab == selectedTab());
    SdkTools::getInstance()->logFBNullParamEvent(kTabs[selectedTab()].pageEvent);
}

void HomeTab::onTabPressed(int tab) {
    scaleIcon(*m_icons[tab], 0.1f, 0.9f);
}

void HomeTab::onTabReleased(int tab) {
    scaleIcon(*m_icons[tab], 0.2f, 1);
}

void HomeTab::onMsgEventResDownloaded() {
    // onEnter subscribes even if init has already made the button, so the first test keeps a later
    // message from adding a second one.
    if (m_eventButton || !GameData::getInstance()->isEventActive()) return;
    notifications().removeObserver(this, msg::kEventDownloaded);
    // Must come before the dot is refreshed below, because the dot looks for boxes that are
    // already claimable.
    markEarnedBoxesClaimable();
    addEventButton();
    // The event may arrive while another tab is open, and then the new button has to start hidden.
    setEventBtnVisible(getSelectedTabType());
    onMsgRefreshEventDot();
}

void HomeTab::addEventButton() {
    const GameData* data = GameData::getInstance();
    constexpr const char* kIcon = "home_tab_icon_event.png";
    ImageView* button = UITools::initBtnImageView(
        kIcon, [](Widget*) { onEventBtnClick(); }, TextureKind::Frame);
    showEventPicture(*button, kIcon);
    m_eventButton = add(button, {76, 243});

    const Vec2 timePlace{m_eventButton->width() / 2, -5};
    m_eventButton->add(Sprite::fromFrame("home_tab_img_time_bg.png"), timePlace);
    addLabel(m_eventButton, data->getEventLeftTime(), 26, timePlace);
}

void HomeTab::setEventBtnVisible(HomeTabType tab) {
    if (m_eventButton) m_eventButton->setVisible(tab == HomeTabType::SongList);
}

Vec2 HomeTab::getEventBtnWorldPos() const {
    return m_eventButton ? m_eventButton->worldPosition() : Vec2{};
}

void HomeTab::onMsgRefreshEventDot() {
    if (!m_eventButton) return;
    // Removed before the check, so repeated refreshes never stack dots, and the dot goes once no
    // box is claimable.
    m_eventButton->removeChildWithTag(kRedDotTag);
    if (!hasClaimableBox()) return;
    m_eventButton->add(Sprite::fromFrame("home_icon_dot.png"), {100, 93})->setTag(kRedDotTag);
}

void HomeTab::onMsgCollectBadgeAni() {
    if (!m_eventButton) return;
    for (const char* path : {"particle/collecteffect.plist", "particle/collecteffect_2.plist"}) {
        ParticleSystem* burst = ResourceHandler::getInstance()->createParticle(path);
        // An effect that could not be created is left out, and the other one and the button's
        // pulse still play.
        if (!burst) continue;
        burst->setScale(1.4f);
        burst->setRemovesWhenFinished(true);
        // Added to the bar and not to the button, so the pulse below does not scale it.
        add(burst, m_eventButton->position(), zorder::kFlyingEffect);
    }
    m_eventButton->run(sequence(scaleTo(0.15f, 1.05f), scaleTo(0.15f, 1)));
}

void HomeTab::onEventBtnClick() {
    SdkTools::getInstance()->logFBNullParamEvent("e_event_click");
    showDialog(EventLayer::createLayer(), {}, zorder::kEventScreen);
}
