#include "engine/java/EmbeddedJvm.h"

#include <dlfcn.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/java/Environment.h"

namespace engine::java {
namespace {

namespace fs = std::filesystem;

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
        "-XX:+DisplayVMOutputToStderr",
        "-Xlog:disable",  // Its default goes to standard output, which is the host's.
        "-Xlog:all=warning:stderr",
    };
    if (options.checkJni) line.emplace_back("-Xcheck:jni");
    line.insert(line.end(), options.extra.begin(), options.extra.end());
    return line;
}

JavaVM* createVm(void* library, std::vector<std::string> line) {
    auto* create =
        reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
    std::vector<JavaVMOption> options;
    for (std::string& option : line) options.push_back({option.data(), nullptr});
    JavaVMInitArgs arguments{kJniVersion, static_cast<jint>(options.size()), options.data(),
                             JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    return create && create(&vm, &env, &arguments) == JNI_OK ? vm : nullptr;
}

}  // namespace

std::vector<std::string> EmbeddedJvm::installedHomes() {
    std::vector<std::string> homes{variable("JAVA_HOME"), BUILD_JAVA_HOME, homeOnPath()};
    std::erase(homes, "");
    return homes;
}

bool EmbeddedJvm::start(const Options& options) {
    static JavaVM* vm = nullptr;
    if (void* library = vm ? nullptr : loadLibrary(options.homes)) {
        // The JVM adopts the user's locale, which would turn the host's decimal points to commas.
        const std::string locale = std::setlocale(LC_ALL, nullptr);
        vm = createVm(library, commandLine(options));
        std::setlocale(LC_ALL, locale.c_str());
    }
    if (!vm) log::info("No Java runtime could be started; running without the Java side.");
    setVm(vm);
    return vm != nullptr;
}

}  // namespace engine::java
