#pragma once

#include <string>

#include "tools/drive/Driver.h"

namespace drive {

/// Carries out one line of a script and returns the answer, a line of JSON.
std::string runCommand(Driver& driver, const std::string& line);

}  // namespace drive
