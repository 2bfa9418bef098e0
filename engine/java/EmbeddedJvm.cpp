#include "engine/java/EmbeddedJvm.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <semaphore>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/java/Java.h"

namespace engine::java {
namespace {

namespace fs = std::filesystem;

JavaVM* g_runningVm = nullptr;
/// Set by whoever begins to end the process, the host or Java.
std::atomic<bool> g_exiting;
std::binary_semaphore g_halted{0};

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeOnPath() {
    std::istringstream folders(variable("PATH"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::error_code error;
        const fs::path program = fs::canonical(fs::path(folder) / "java", error);
        if (!error) return program.parent_path().parent_path();
    }
    return {};
}

void* loadLibrary(const std::vector<std::string>& homes) {
    for (const std::string& home : homes) {
        const std::string path = home + "/lib/server/libjvm.so";
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) return library;
    }
    return nullptr;
}

std::vector<std::string> commandLine(const EmbeddedJvm::Options& options) {
    std::vector<std::string> line{
        "-Djava.class.path=" + options.classPath,
        "-Djava.library.path=" + options.libraryPath,
        "-Xrs",    // Interrupt, hang-up and terminate signals stay with the host.
        "-Xss8m",  // The JVM cuts the stack of the host's main thread down to this size.
        "-Xms4m",
        "-Xmx64m",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
        "-XX:-UsePerfData",
        "-XX:+UnlockDiagnosticVMOptions",
        "-XX:ArchiveRelocationMode=0",  // Maps the JDK's classes without rewriting every page.
        "-XX:+DisplayVMOutputToStderr",
        "-Xlog:disable",  // Its default goes to standard output, which is the host's.
        "-Xlog:all=warning:stderr",
    };
    if (options.checkJni) line.emplace_back("-Xcheck:jni");
    line.insert(line.end(), options.extra.begin(), options.extra.end());
    return line;
}

/// The JVM calls this with all of its threads stopped, and ends the process if it returns.
void onVmExit(jint) {
    if (!g_exiting.exchange(true)) return;
    g_halted.release();
    for (;;) pause();
}

void callHalt() {
    constexpr const char* kRuntime = "java/lang/Runtime";
    const auto runtime = call<LocalRef>({kRuntime, "getRuntime", "()Ljava/lang/Runtime;"});
    if (runtime) callVoidOn(*runtime, {kRuntime, "halt", "(I)V"}, 0);
}

/// Stops the JVM's threads before the libraries that they run in are torn down. DestroyJavaVM
/// would do, but it waits without end for any Java thread that is not a daemon.
void haltVm() {
    if (g_exiting.exchange(true)) return;
    setCallObserver({});
    setVm(g_runningVm);
    g_runningVm->DetachCurrentThread();
    std::thread(callHalt).detach();
    g_halted.try_acquire_for(std::chrono::seconds(2));
    setVm(nullptr);
}

JavaVM* createVm(const EmbeddedJvm::Options& wanted) {
    void* library = loadLibrary(wanted.homes);
    if (!library) return nullptr;
    std::vector<std::string> line = commandLine(wanted);
    auto* create =
        reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
    char exitHook[] = "exit";
    std::vector<JavaVMOption> options{{exitHook, reinterpret_cast<void*>(onVmExit)}};
    for (std::string& option : line) options.push_back({option.data(), nullptr});
    JavaVMInitArgs arguments{kJniVersion, static_cast<jint>(options.size()), options.data(),
                             JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (!create || create(&vm, &env, &arguments) != JNI_OK) return nullptr;
    std::atexit(haltVm);
    return vm;
}

void startOnThisThread(const EmbeddedJvm::Options& options) {
    if (!g_runningVm) g_runningVm = createVm(options);
    setVm(g_runningVm);
    if (!g_runningVm) return;
    options.firstCalls();
    g_runningVm->DetachCurrentThread();
}

}  // namespace

std::vector<std::string> EmbeddedJvm::installedHomes() {
    std::vector<std::string> homes{variable("JAVA_HOME"), BUILD_JAVA_HOME, homeOnPath()};
    std::erase(homes, "");
    return homes;
}

bool EmbeddedJvm::start(const Options& options, const std::function<void()>& meanwhile) {
    // The JVM adopts the user's locale, which would turn the host's decimal points to commas.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::thread starter(startOnThisThread, options);
    meanwhile();
    starter.join();
    std::setlocale(LC_ALL, locale.c_str());
    if (!g_runningVm) log::info("No Java runtime could be started; running without the Java side.");
    return g_runningVm != nullptr;
}

}  // namespace engine::java
