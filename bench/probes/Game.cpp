/*
 * Brings the game to a known point for the probes: a board running under a driver, a host ready
 * for a window loop, or a run set in motion. Both waits go through one loop, which tests its
 * condition before each frame and gives up after a fixed number of them.
 */
#include "bench/probes/Game.h"

#include "bench/Readings.h"
#include "engine/app/Director.h"
#include "engine/input/Input.h"
#include "game/GameScene.h"
#include "game/TilesView.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kMostLoadingFrames = 1200;

void repeatUntil(const auto& isDone, const auto& runFrame) {
    for (int frame = 0; !isDone(); ++frame) {
        // All 1200 frames may run, and the condition is tested once more after the last.
        if (frame == kMostLoadingFrames) giveUp("the first song does not start");
        runFrame();
    }
}

bool startTileTakesTouch() {
    const TilesView* board = runningBoard();
    if (!board) return false;
    const Vec2 point = board->tiles().front()->worldBox().center();
    // Both halves of the touch come in one call, so a failed try leaves no finger down for the
    // next.
    input().touchDown(0, point);
    input().touchUp(0, point);
    return board->getIsGameStarted();
}

}  // namespace

std::unique_ptr<drive::Driver> launchDriven(const drive::Options& options) {
    auto driver = drive::Driver::start(options);
    if (!driver) giveUp("the game does not start");
    repeatUntil(runningBoard, [&] { driver->frames(1); });
    return driver;
}

std::unique_ptr<desktop::Host> launchInWindow(const drive::Options& options) {
    auto host = desktop::Host::start(options);
    if (!host) giveUp("the game does not start");
    return host;
}

TilesView* runningBoard() {
    const auto* scene = dynamic_cast<GameScene*>(director().runningScene());
    return scene ? scene->board() : nullptr;
}

void startRun(desktop::WindowLoop& loop) {
    repeatUntil(startTileTakesTouch, [&] { loop.runFrame(); });
}

}  // namespace bench
