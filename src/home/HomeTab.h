#pragma once

#include <array>

#include "home/TabStrip.h"

enum class HomeTabType { SongList = 0, ThemeShop = 1, Challenge = 2, Settings = 3 };

/// The bar at the bottom of the home screen: four tabs and, while a timed event runs, the button
/// that opens it.
class HomeTab : public TabStrip {
public:
    static constexpr int kTabCount = 4;
    static constexpr float kHeight = 116;

    static HomeTab* create(engine::Size size, HomeTabType selected);
    HomeTab(engine::Size size, HomeTabType selected);
    bool init() override;

    HomeTabType getSelectedTabType() const { return static_cast<HomeTabType>(selectedTab()); }
    void setSelectedTabType(HomeTabType tab) { setSelectedTab(static_cast<int>(tab)); }

    /// The event button belongs to the song list.
    void setEventBtnVisible(HomeTabType tab);
    /// (0, 0) without an event button.
    engine::Vec2 getEventBtnWorldPos() const;

protected:
    void onEnter() override;
    void onExit() override;
    void updateSelectView() override;
    void onTabPressed(int tab) override;
    void onTabReleased(int tab) override;

private:
    void addBackground();
    void addTab(int tab);
    void addEventButton();

    void onMsgEventResDownloaded();
    void onMsgRefreshEventDot();
    void onMsgCollectBadgeAni();
    static void onEventBtnClick();

    std::array<engine::Node*, kTabCount> m_icons{};
    std::array<engine::Node*, kTabCount> m_highlights{};
    engine::Node* m_eventButton = nullptr;
};
