#pragma once

#include <string>

/// Ways for a process to arrange its own SIGKILL.
namespace stress {

void killAfterMicroseconds(int microseconds);

/// Kills right after the calling thread's system call that changes the folder for the `count`th
/// time from now, which is how a kill gets between two writes that are microseconds apart.
void killAfterWrites(const std::string& folder, int count);

}  // namespace stress
