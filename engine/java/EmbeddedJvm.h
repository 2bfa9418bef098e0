#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::java {

/// Starts a JVM inside this process, where it stays until the process ends. Its library is
/// loaded at run time, so that the program also runs where no Java is installed.
class EmbeddedJvm {
public:
    struct Options {
        std::string classPath;
        /// Where `System.loadLibrary` looks.
        std::string libraryPath;
        /// Has the JVM check every JNI call, and complain on standard error.
        bool checkJni = false;
        /// Further options, such as "-Dname=value".
        std::vector<std::string> extra;
        /// The Java installations to try, in order.
        std::vector<std::string> homes = installedHomes();
        /// The first calls into Java, which are slow, and so are made by the thread that starts it.
        std::function<void()> firstCalls = [] {};
    };

    /// JAVA_HOME, the JDK of the build, and that of the first `java` on the PATH.
    static std::vector<std::string> installedHomes();

    /// Calls `setVm`; a JVM that is running already is kept as it is. False, with a notice, when
    /// there is none to start. It starts on another thread, while this one does `meanwhile`.
    static bool start(
        const Options& options, const std::function<void()>& meanwhile = [] {});
};

}  // namespace engine::java
