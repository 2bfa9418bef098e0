/*
 * Turns touches into a change of tab by way of one press record, m_press. A touch that begins on a
 * tab fills it, and leaving the tab, lifting the finger or a cancelled touch empties it through
 * endPress(). Only a finger lifted on the tab it pressed can change the selection; the view is
 * then updated before the callback runs.
 */
#include "home/TabStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/HitTest.h"

using namespace engine;

TabStrip::TabStrip(Size size, int tabNum, int selectedTab) : m_tabNum(tabNum) {
    setSize(size);
    setSelectedTab(selectedTab);

    InputListener* listener = addListener();
    listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](const Touch& touch) { endPress(touch); };
}

void TabStrip::setSelectedTab(int tab) {
    // Needs at least one tab, since std::clamp requires bounds in order.
    m_selectedTab = std::clamp(tab, 0, m_tabNum - 1);
}

// The border between two tabs belongs to the left one.
std::optional<int> TabStrip::tabAt(Vec2 world) const {
    if (!isSeenAt(*this, world)) return std::nullopt;
    const float row = m_tabsWidth.value_or(width());
    // In a strip 600 wide with 4 tabs in a row of 400, x = 250 gives 1.5 and so tab 1, x = 200
    // gives exactly 1 and so tab 0, and x = 20 gives -0.8, which is clamped to tab 0.
    const float tabs = (toLocal(world).x - (width() - row) / 2) * m_tabNum / row;
    return std::clamp(static_cast<int>(std::ceil(tabs)) - 1, 0, m_tabNum - 1);
}

bool TabStrip::isPressedBy(const Touch& touch) const {
    return m_press && m_press->finger == touch.id;
}

// A second finger is claimed too, so that it does not reach what lies beneath.
bool TabStrip::onTouchBegan(const Touch& touch) {
    const std::optional<int> tab = tabAt(touch.location);
    if (tab && !m_press) {
        m_press = {touch.id, *tab};
        onTabPressed(*tab);
    }
    return tab.has_value();
}

void TabStrip::onTouchMoved(const Touch& touch) {
    // Leaving the tab ends the press for good; sliding back does not revive it.
    if (isPressedBy(touch) && tabAt(touch.location) != m_press->tab) endPress(touch);
}

void TabStrip::onTouchEnded(const Touch& touch) {
    if (!isPressedBy(touch)) return;
    // Copied first, because endPress() empties m_press.
    const int tab = m_press->tab;
    endPress(touch);
    if (tabAt(touch.location) != tab || tab == m_selectedTab) return;

    m_selectedTab = tab;
    updateSelectView();
    // The copy keeps the running function alive if it sets another callback.
    if (const Callback callback = m_onTabChanged) callback(this);
}

void TabStrip::endPress(const Touch& touch) {
    // The press is cleared before the hook runs, so the hook already finds the strip free.
    if (isPressedBy(touch)) onTabReleased(std::exchange(m_press, std::nullopt)->tab);
}
