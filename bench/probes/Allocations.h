#pragma once

namespace bench {

/// How often the calling thread has allocated from the heap, in any library.
long allocationsSoFar();

}  // namespace bench
