#pragma once

#include <functional>

namespace test {

/// How often the calling thread allocates from the heap while `work` runs.
int countAllocations(const std::function<void()>& work);

}  // namespace test
