#pragma once

#include <array>
#include <functional>

#include "base/BasicScene.h"
#include "home/HomeTab.h"

class BaseDialog;

/// The home screen: a layer for each tab between the top bar and the tab bar. It opens the dialogs
/// that the last game and the daily sign-in call for, and its back key closes dialogs or offers to
/// quit.
class MainScene : public BasicScene {
public:
    static MainScene* createScene();

    void initData() override;
    void initRes() override;
    void screenAdaptation() override {}
    void onClickKeyBack(engine::KeyCode key) override;

protected:
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;

private:
    void addBackground();
    void addTopBar();
    HomeTab* addTabBar();
    void collectLastGame(engine::Vec2 badgeTarget);

    /// Builds a tab's layer, unless it exists.
    void createLayer(HomeTabType tab);
    void updateLayersView();
    void onTabChanged(HomeTab& tabBar);

    void onSignIn();
    static void onSignInConfirmCallback(BaseDialog* dialog);
    void onStarsCollected();
    void showLevelUp();
    /// Shows at once, or once the quit dialog that is open has been closed.
    void afterQuitDialog(const char* key, const std::function<void()>& show);

    std::array<engine::Node*, HomeTab::kTabCount> m_layers{};
};
