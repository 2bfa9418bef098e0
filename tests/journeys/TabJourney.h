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

    /// Puts two fingers down, and only then lifts them.
    void tapTogether(const engine::Node* first, const engine::Node* second) {
        const engine::Vec2 points[] = {first->worldBox().center(), second->worldBox().center()};
        for (const int finger : {0, 1}) engine::input().touchDown(finger, points[finger]);
        for (const int finger : {0, 1}) engine::input().touchUp(finger, points[finger]);
        wait(0.3f);
    }

    /// The Java methods called since the last look.
    std::vector<std::string> takeMethods() {
        std::vector<std::string> methods;
        for (const drive::Driver::Call& call : game().takeCalls()) methods.push_back(call.method);
        return methods;
    }

    /// Whether the home screen's top bar shows the balance, and the balance is that.
    testing::AssertionResult hasDiamonds(int expected) {
        const bool isShown = find(std::to_string(expected), waitFor("HomeTop"));
        return testing::AssertionResult(diamonds() == expected && isShown)
               << "the balance is " << diamonds() << (isShown ? "" : ", and the bar differs");
    }
};

}  // namespace test
