#pragma once

#include <functional>
#include <memory>

namespace desktop {

struct Options;

/// The desktop's Java side (desktop/java), running in a JVM inside this process. The JVM stays
/// until the process ends, and quitting does not wait for its threads.
class JavaSide {
public:
    /// Call this before the game's launch. Null, with a notice, when there is no JVM to start.
    /// The calling thread does `meanwhile` while the JVM starts.
    static std::unique_ptr<JavaSide> start(
        const Options& options, const std::function<void()>& meanwhile = [] {});

    /// Returns when the Java threads have sent all that they have to send.
    void waitUntilIdle();

private:
    JavaSide() = default;
};

}  // namespace desktop
