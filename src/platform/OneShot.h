#pragma once

#include <functional>
#include <utility>

/// Empties a callback slot and then calls what it held, if anything, so that the callback may
/// fill the slot again.
template <class Signature, class... Args>
void fireOnce(std::function<Signature>& slot, const Args&... args) {
    if (const auto callback = std::exchange(slot, nullptr)) callback(args...);
}

/// The same for one of two outcomes that rule each other out: the other's slot is emptied too.
template <class Signature, class OtherSignature, class... Args>
void fireInsteadOf(std::function<Signature>& slot, std::function<OtherSignature>& other,
                   const Args&... args) {
    other = nullptr;
    fireOnce(slot, args...);
}
