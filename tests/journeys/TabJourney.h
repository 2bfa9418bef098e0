#pragma once

#include "engine/app/Director.h"
#include "engine/storage/Settings.h"
#include "home/HomeTab.h"
#include "tests/journeys/Journey.h"

namespace test {

/// For journeys through the home screen's tabs and the dialogs that they open.
class TabJourney : public Journey {
protected:
    void openTab(HomeTabType tab) {
        const engine::Rect bar = waitFor("HomeTab")->worldBox();
        const float share = (static_cast<float>(tab) + 0.5f) / HomeTab::kTabCount;
        tap(bar.origin() + bar.size().at({share, 0.5f}));
    }

    /// Taps a row of the settings tab, and lets a dialog that it opens come to rest.
    void openSetting(const std::string& row) {
        openTab(HomeTabType::Settings);
        tap(find(row, waitFor("SettingLayer")));
        wait(0.3f);
    }

    /// Whether the home screen's top bar shows the balance, and the balance is that.
    testing::AssertionResult hasDiamonds(int expected) {
        const bool isShown = showsText(std::to_string(expected), "HomeTop");
        return testing::AssertionResult(diamonds() == expected && isShown)
               << "the balance is " << diamonds() << (isShown ? "" : ", and the bar differs");
    }
};

}  // namespace test
