/*
 * Fills a scroll view with a title and the theme cards, and refreshes the cards when the theme
 * changes. The scroll view and its content size come first, because the title and cards are added
 * to that content and are placed down from its top edge.
 */
#include "home/ThemeLayer.h"

#include <algorithm>

#include "core/MultiLangLabelTTF.h"
#include "core/Notifications.h"
#include "core/PlatformFunc.h"
#include "core/UIHelpers.h"
#include "engine/app/NotificationCenter.h"
#include "home/TabScrollView.h"
#include "home/ThemeItem.h"
#include "song/ThemeManager.h"

using namespace engine;

namespace {

/// The title, the cards, and room for the tab bar below them.
constexpr float kLeastInnerHeight = 1164;
/// From the middle of the content's top edge, in the order of the themes.
constexpr Vec2 kCardCenters[ThemeManager::kThemeCount] = {
    {-170, -334}, {170, -334}, {-170, -794}, {170, -794}};
constexpr int kFirstThemeOfBottomRow = 2;

}  // namespace

ThemeLayer::ThemeLayer() {
    notifications().observe(this, msg::kThemeChange, [this](Object*) { onThemeChangeNotified(); });
}

bool ThemeLayer::init() {
    initView();
    return true;
}

void ThemeLayer::initView() {
    m_scrollView = addTabScrollView(this);
    m_scrollView->setBounces(false);
    m_scrollView->setContentSize({width(), innerHeight()});
    addTitle();
    addCards();
    // The theme's ID serves as its index among the cards: 2 and 3 lie in the lower row, so the
    // view then starts at offset zero to bring that row into sight.
    if (ThemeManager::getInstance()->getThemeId() >= kFirstThemeOfBottomRow) {
        m_scrollView->setContentOffset({0, 0});
    }
}

float ThemeLayer::innerHeight() const {
    const auto notch = static_cast<float>(PlatformFunc::getInstance()->getTopNotchHeight());
    // A layer 1280 high with a notch of 40 gives 1136, so the least height of 1164 wins; one of
    // 1600 without a notch gives 1496.
    return std::max(height() - 104 - notch, kLeastInnerHeight);
}

void ThemeLayer::addTitle() {
    auto* title = MultiLangLabelTTF::create("skin_shop_title", 48);
    keepWithinWidth(title, 280);
    m_scrollView->content().add(title, {center().x, innerHeight() - 52}, 1);
}

void ThemeLayer::addCards() {
    Node& content = m_scrollView->content();
    // At the least height the lower cards are centred at 1164 - 794 = 370; being 438 high, they
    // end at 151, which leaves the room below.
    const Vec2 top{center().x, innerHeight()};
    const std::vector<ThemeModel>& themes = ThemeManager::getInstance()->getThemeList();
    for (int i = 0; i < ThemeManager::kThemeCount; ++i) {
        // The list is held by reference, so each card points at the manager's own theme, not at a
        // copy.
        ThemeItem* card = ThemeItem::create(&themes[i]);
        if (card) m_cards.push_back(content.add(card, top + kCardCenters[i]));
    }
}

void ThemeLayer::onThemeChangeNotified() {
    // A switch alters both the former and the new theme's card, so all are refreshed.
    for (ThemeItem* card : m_cards) card->updateView();
}
