/*
 * Gives each call from the header's templates an `Invocation` of its own. Static calls are first
 * described as text to the observer, which all threads share behind a mutex. Instance calls are
 * not, so describing an object through its `toString` does not lead back to the observer.
 */
#include "engine/java/Java.h"

#include <mutex>
#include <sstream>

#include "engine/java/Invocation.h"

namespace engine::java {
namespace {

struct ObserverSlot {
    std::mutex mutex;
    CallObserver observer;
};

ObserverSlot& observerSlot() {
    // Never deleted, so threads that still make calls while the process exits find the mutex
    // intact.
    static auto& slot = *new ObserverSlot;
    return slot;
}

CallObserver currentObserver() {
    const std::scoped_lock lock(observerSlot().mutex);
    return observerSlot().observer;
}

std::string describe(jobject object) {
    constexpr Method kToString{"java/lang/Object", "toString", "()Ljava/lang/String;"};
    // Also "null" when `toString` throws or there is no JVM, as the outcome then holds no string.
    return callOn<std::string>(object, kToString).value_or("null");
}

template <class Plain>
std::string describe(Plain value) {
    std::ostringstream text;
    text << std::boolalpha << value;
    return text.str();
}

void tellObserver(const Method& method, detail::Arguments arguments) {
    // The copy is called without the lock, so an observer may call `setCallObserver` without a
    // deadlock.
    const CallObserver observer = currentObserver();
    if (!observer) return;
    std::vector<std::string> texts;
    for (const detail::Argument& argument : arguments) {
        texts.push_back(std::visit([](auto value) { return describe(value); }, argument));
    }
    observer(method, texts);
}

}  // namespace

void setCallObserver(CallObserver observer) {
    const std::scoped_lock lock(observerSlot().mutex);
    observerSlot().observer = std::move(observer);
}

namespace detail {

Outcome invokeStatic(const Method& method, Arguments arguments) {
    tellObserver(method, arguments);
    return Invocation(method, arguments).callStatic();
}

Outcome invokeOn(jobject object, const Method& method, Arguments arguments) {
    return Invocation(method, arguments).callOn(object);
}

Outcome invokeConstructor(const Method& method, Arguments arguments) {
    return Invocation(method, arguments).construct();
}

}  // namespace detail
}  // namespace engine::java
