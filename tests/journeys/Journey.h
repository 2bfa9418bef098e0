#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Driver.h"

namespace test {

/// Plays the whole game, with its real assets and Java side, as a player would.
///
/// Each `launch` is one run of the program, in a process of its own, on the test's one data
/// folder. What a run changes in the test's variables is therefore gone when it ends.
class Journey : public testing::Test {
protected:
    Journey();

    /// Starts the game with `options`, waits until it has loaded and runs the script.
    void launch(const std::function<void()>& script);
    /// Changes the saved game between runs, through `engine::settings()` or the game's managers.
    void editSave(const std::function<void()>& edit);
    /// Makes the saved game that of a player who has seen the guide and signed in today, so that
    /// the next launch opens on a clear home screen.
    void beReturningPlayer(int diamonds = 30);
    void setNow(const std::string& localTime);

    // The parts of `launch`, for a run that ends in another way.

    /// Does the work in a process of its own, and returns the status with which that ended.
    static int statusOf(const std::function<void()>& work);
    virtual void startGame();
    void stop() { m_driver.reset(); }

    // The rest is for scripts. A step that cannot be taken fails the test and ends the run.

    drive::Driver& game() const { return *m_driver; }
    void wait(float seconds);
    void waitUntil(const std::string& what, const std::function<bool()>& holds, float seconds = 30);
    void waitForScene(const std::string& className);
    /// Waits until `find` finds it, and returns it.
    engine::Node* waitFor(const std::string& what);
    void waitUntilGone(const std::string& what);

    /// The topmost visible node, under `root` if given, whose name, class, text or image is
    /// `what`; null when there is none.
    engine::Node* find(const std::string& what, const engine::Node* root = nullptr) const;
    /// All such nodes, in drawing order.
    std::vector<engine::Node*> findAll(const std::string& what,
                                       const engine::Node* root = nullptr) const;
    /// Whether the text is seen under the node that `waitFor(where)` gives.
    bool showsText(const std::string& text, const std::string& where);

    /// Ends the run as the system would: at once, with no step of the game's own.
    [[noreturn]] void killGame() const;

    /// Touches and lifts, and lets a button answer.
    void tap(engine::Vec2 point);
    void tap(const engine::Node* node);
    void tap(const std::string& what) { tap(waitFor(what)); }
    /// Presses two nodes, each with a finger of its own, and lifts both in the same tick.
    void tapTogether(const engine::Node* first, const engine::Node* second);
    void tapTogether(const std::string& first, const std::string& second);
    /// Moves a finger slowly and rests before lifting it, so that a list does not glide on.
    void drag(engine::Vec2 from, engine::Vec2 to);
    void pressBack();

    /// Sits through the sample video that is about to open, until its reward has been given.
    void watchVideo();
    void closeVideoEarly();
    /// The ad layer loads its first video five seconds after launch.
    void waitForVideoOffer();

    int diamonds() const;
    /// The names of the analytics events since the last look at the Java calls.
    std::vector<std::string> takeEvents();
    /// The Java methods called since that look.
    std::vector<std::string> takeMethods();
    /// The loudest sample of the next seconds, which start with `step`. Sound must be recorded.
    float peakOfNext(float seconds, const std::function<void()>& step = {});

    TemporaryFolder folder;
    drive::Options options;

private:
    void runInChild(const std::function<void()>& work);
    [[noreturn]] void giveUp(const std::string& reason) const;

    std::unique_ptr<drive::Driver> m_driver;
};

}  // namespace test
