#include "bench/probes/Game.h"
#include "bench/probes/Probes.h"
#include "engine/app/Director.h"

using namespace engine;

namespace bench {

Readings probeLaunch(const drive::Options& options) {
    const auto host = launchInWindow(options);

    // The loading scene takes the same number of ticks however fast the machine is.
    int loadingTicks = 0;
    Scene* loading = director().runningScene();
    loading->scheduleEachTick("count", [&](float) { ++loadingTicks; });

    desktop::WindowLoop loop(*host);
    startRun(loop);
    // Nobody touches a tile that is not on the screen.
    director().draw();
    director().view()->finish();
    return {{"ready_at_ms", nowInMs()},
            {"fixed_wait_ms", loadingTicks * director().tickSeconds() * 1000}};
}

}  // namespace bench
