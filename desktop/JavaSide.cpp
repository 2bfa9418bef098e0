/*
 * Runs a JVM inside the game's process and hands it the game's options as system properties. The
 * jar and the native libraries are looked for beside the game's own library. The Java side is
 * optional: `start` returns null when it is not wanted or does not come up, and an object exists
 * only once the services have reported success, which is what lets `waitUntilIdle` use the
 * environment unchecked.
 */
#include "desktop/JavaSide.h"

#include <dlfcn.h>

#include <filesystem>

#include "desktop/Options.h"
#include "desktop/shell/Natives.h"
#include "engine/base/Calendar.h"
#include "engine/base/Log.h"
#include "engine/java/EmbeddedJvm.h"
#include "engine/java/Java.h"

using namespace engine;

namespace desktop {
namespace {

/// Where the game's library was loaded from.
std::filesystem::path libraryFolder() {
    Dl_info library{};
    // Any address inside the library finds its file. If the path cannot be resolved, the result is
    // an empty path, not an exception.
    dladdr(reinterpret_cast<void*>(&java::setVm), &library);
    std::error_code ignored;
    return std::filesystem::canonical(library.dli_fname, ignored).parent_path();
}

std::time_t startOfMonth(int monthsFromNow) {
    const std::tm now = calendar::localNow();
    std::tm start{
        .tm_mday = 1, .tm_mon = now.tm_mon + monthsFromNow, .tm_year = now.tm_year, .tm_isdst = -1};
    // `mktime` carries a month past December into the next year, so month 12 becomes January, and
    // the -1 lets it work out daylight saving itself.
    return std::mktime(&start);
}

std::string eventOfThisMonth() {
    // The end is the last second of this month, one before the next month starts.
    return "1-1-" + std::to_string(startOfMonth(0)) + '-' + std::to_string(startOfMonth(1) - 1);
}

std::vector<std::string> systemProperties(const Options& options) {
    Properties properties = options.properties;
    // `emplace` leaves a key that is there already, so a property given in the options wins over
    // these three.
    properties.emplace("remote.EventConfig", eventOfThisMonth());
    properties.emplace("data_folder", options.dataFolder);
    properties.emplace("version", VELQUORANDIS_VERSION);
    std::vector<std::string> definitions;
    for (const auto& [key, value] : properties) {
        // The key `locale` with the value `de` becomes `-Dvelquorandis.locale=de`.
        definitions.push_back(format("-Dvelquorandis.%s=%s", key.c_str(), value.c_str()));
    }
    return definitions;
}

bool startServices() {
    constexpr java::Method kStart{"org/velquorandis/desktop/Startup", "start", "()Z"};
    // The natives are registered first, so that Java code run by `start` can call them; if that
    // fails, `start` is not called.
    return shell::registerNatives(*java::environment()) && java::call<bool>(kStart);
}

}  // namespace

std::unique_ptr<JavaSide> JavaSide::start(const Options& options,
                                          const std::function<void()>& meanwhile) {
    if (!options.useJava) {
        meanwhile();
        return nullptr;
    }

    const std::filesystem::path folder = libraryFolder();
    // Tells a JVM whose services failed from one that is ready, as `EmbeddedJvm::start` can
    // succeed in both cases.
    bool isRunning = false;
    const java::EmbeddedJvm::Options jvm{.classPath = folder / "velquorandis.jar",
                                         .libraryPath = folder,
                                         .checkJni = options.checkJni,
                                         .extra = systemProperties(options),
                                         .firstCalls = [&] { isRunning = startServices(); }};
    if (!java::EmbeddedJvm::start(jvm, meanwhile)) return nullptr;
    if (isRunning) return std::unique_ptr<JavaSide>(new JavaSide);

    log::info("%s could not be started; running without the Java side.", jvm.classPath.c_str());
    // The JVM itself did start, so its pointer has to be cleared before the game goes on without
    // it.
    java::setVm(nullptr);
    return nullptr;
}

void JavaSide::waitUntilIdle() {
    // Not through `java::call`, whose observer is there to see the game's calls.
    JNIEnv& env = *java::environment();
    const java::LocalRef worker(env.FindClass("org/velquorandis/desktop/Worker"));
    auto* const type = worker.as<jclass>();
    env.CallStaticVoidMethod(type, env.GetStaticMethodID(type, "waitUntilIdle", "()V"));
    // An exception from Java stays pending on this thread and would disturb later JNI calls.
    java::clearException(env);
}

}  // namespace desktop
