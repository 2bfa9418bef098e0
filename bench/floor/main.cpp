// Measures what a launch and a process cost without the game.

#include <dlfcn.h>
#include <jni.h>

#include <string>
#include <vector>

#include "bench/Readings.h"
#include "bench/floor/BareWindow.h"

using namespace bench;

namespace {

/// As lean as the game's, or the floor would lie higher than it has to.
void startIdleJvm() {
    std::string flags[] = {"-Xms4m",
                           "-Xmx64m",
                           "-XX:+UseSerialGC",
                           "-XX:TieredStopAtLevel=1",
                           "-XX:-UsePerfData",
                           "-XX:+UnlockDiagnosticVMOptions",
                           "-XX:ArchiveRelocationMode=0"};
    std::vector<JavaVMOption> options;
    for (std::string& flag : flags) options.push_back({flag.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};

    void* library = dlopen(BUILD_JAVA_HOME "/lib/server/libjvm.so", RTLD_NOW);
    if (!library) giveUp(dlerror());
    const auto create = decltype(&JNI_CreateJavaVM)(dlsym(library, "JNI_CreateJavaVM"));
    JavaVM* vm = nullptr;
    void* environment = nullptr;
    if (create(&vm, &environment, &arguments) != JNI_OK) giveUp("the JVM does not start");
}

}  // namespace

int main() {
    BareWindow window;
    const double openedAt = nowInMs();
    startIdleJvm();
    window.drawFrame();
    print({{"ready_at_ms", openedAt}, {"peak_mb", peakResidentMb()}});
}
