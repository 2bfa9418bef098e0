#pragma once

#include <functional>
#include <optional>

#include "engine/input/InputListener.h"
#include "engine/scene/Node.h"

/// Base of a row of equally wide tabs, one of which is selected. A touch selects a tab when it
/// begins and ends on it without leaving it; one finger counts at a time. The tabs share the
/// strip's width, or a narrower row in its middle, beside which a touch counts for the nearest tab.
class TabStrip : public engine::Node {
public:
    using Callback = std::function<void(TabStrip*)>;

    /// Called after a touch has selected another tab.
    Callback getTabChangedCallback() const { return m_onTabChanged; }
    void setTabChangedCallback(Callback callback) { m_onTabChanged = std::move(callback); }
    int getTabNum() const { return m_tabNum; }
    void setTabNum(int count) { m_tabNum = count; }

protected:
    TabStrip(engine::Size size, int tabNum, int selectedTab);

    int selectedTab() const { return m_selectedTab; }
    /// Takes the nearest tab for an index that none has.
    void setSelectedTab(int tab);
    /// The width of the row of tabs, centred in the strip; the strip's own width until it is set.
    void setTabsWidth(float width) { m_tabsWidth = width; }

    virtual void updateSelectView() = 0;
    virtual void onTabPressed(int) {}
    /// Follows each press once, whether or not it selected the tab.
    virtual void onTabReleased(int) {}

private:
    struct Press {
        int finger;
        int tab;
    };

    std::optional<int> tabAt(engine::Vec2 world) const;
    bool isPressedBy(const engine::Touch& touch) const;
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void endPress(const engine::Touch& touch);

    int m_tabNum;
    int m_selectedTab = 0;
    std::optional<float> m_tabsWidth;
    Callback m_onTabChanged;
    std::optional<Press> m_press;
};
