#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// Drops the entries whose `ended` flag is set. Entries hold callbacks, and destroying a callback
/// can destroy a node that changes the same list, so each is destroyed only once it is out.
template <class Pointer>
void sweepEnded(std::vector<Pointer>& entries) {
    const auto hasEnded = [](const Pointer& entry) { return entry->ended; };
    for (auto found = std::ranges::find_if(entries, hasEnded); found != entries.end();
         found = std::ranges::find_if(entries, hasEnded)) {
        const Pointer entry = std::move(*found);
        entries.erase(found);
    }
}

}  // namespace engine
