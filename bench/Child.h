#pragma once

#include <filesystem>
#include <string>

#include "bench/Readings.h"

namespace bench {

/// This program, in build/bin.
std::filesystem::path ownProgram();

/// Each runs a process to its end, without a display and with a new data folder, and returns what
/// it has read, with the moment of its start as "started_at_ms".
Readings runProbe(const std::string& name);
Readings runFloor();

}  // namespace bench
