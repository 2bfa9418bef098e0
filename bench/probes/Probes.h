#pragma once

#include "bench/Readings.h"
#include "tools/drive/Driver.h"

/// Each probe launches the real game, so each needs a process of its own.
namespace bench {

/// Plays both passes of the busiest song: frames, ticks, draw calls and allocations.
Readings probePlay(drive::Options options);
/// The peak resident memory of the same game.
Readings probeMemory(const drive::Options& options);
/// Drags through a song list of the given length.
Readings probeList(drive::Options options, int songs);
/// How long a note takes from the touch event to the audio device, by the real clock.
Readings probeTouch(const drive::Options& options);
/// How far the game's time strays when frames wait for a display.
Readings probeTempo(const drive::Options& options);
/// When the start tile of a first launch takes a touch, by the real clock.
Readings probeLaunch(const drive::Options& options);

}  // namespace bench
