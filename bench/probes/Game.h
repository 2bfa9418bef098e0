#pragma once

#include <memory>

#include "desktop/WindowLoop.h"
#include "tools/drive/Driver.h"

class TilesView;

namespace bench {

/// Launches the game on the virtual clock and runs it up to the first song's start tile.
std::unique_ptr<drive::Driver> launchDriven(const drive::Options& options);
/// Launches the game as its launcher does; a `WindowLoop` is to run it.
std::unique_ptr<desktop::Host> launchInWindow(const drive::Options& options);

/// The board of the running scene; null outside play.
TilesView* runningBoard();
/// Runs frames, touching the start tile after each, until that sets the board in motion.
void startRun(desktop::WindowLoop& loop);

}  // namespace bench
