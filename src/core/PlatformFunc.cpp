/*
 * Passes requests to static Java methods, and answers questions about time from the native side.
 * Each Java call names a class, a method and a JNI signature, which must match the Java
 * declaration exactly. In the other direction, the exported function at the end stores the notch
 * height in the singleton.
 */
#include "core/PlatformFunc.h"

#include <jni.h>

#include "engine/base/Calendar.h"
#include "engine/base/Log.h"
#include "engine/java/Java.h"
#include "platform/SdkTools.h"

using namespace engine;

namespace {

constexpr const char* kFunctions = "org/velquorandis/tools/FunctionLibrary";
constexpr const char* kAchievements = "org/velquorandis/tools/GoogleAchievementService";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

}  // namespace

PlatformFunc* PlatformFunc::getInstance() {
    // The language makes this initialization thread-safe, so the first call may come from the Java
    // thread.
    static auto* instance = new PlatformFunc;
    return instance;
}

void PlatformFunc::initAndroidData(int width, int height) {
    java::callVoid({kFunctions, "initAndroidData", "(II)V"}, width, height);
}

bool PlatformFunc::isSupportAdDevice() {
    return java::call<bool>({kFunctions, "isSupportAdDevice", "()Z"}).value_or(false);
}

std::string PlatformFunc::getVersionName() {
    return java::call<std::string>({kFunctions, "getVersionName", "()Ljava/lang/String;"})
        .value_or("");
}

bool PlatformFunc::isInDebugModel() {
    return java::call<bool>({kFunctions, "isInDebugModel", "()Z"}).value_or(false);
}

void PlatformFunc::rateGame() {
    java::callVoid({kFunctions, "doRate", "()V"});
}

void PlatformFunc::shareText(const std::string& text) {
    // Set before the call, so that it is in place when the Java side takes over.
    SdkTools::getInstance()->setAppResumeType(AppResumeTypeEnum::Share);
    java::callVoid({kFunctions, "doShareText", kTakesText}, text);
}

void PlatformFunc::showToast(const std::string& text) {
    java::callVoid({kFunctions, "doAlert", kTakesText}, text);
}

void PlatformFunc::unlockAchievement(const std::string& id) {
    // An empty id ends here without a call or a log line; the log is reached when the Java call
    // reports failure.
    if (id.empty() || java::callVoid({kAchievements, "unlockAchievement", kTakesText}, id)) return;
    log::info("[Achievement] JNI unlockAchievement method not found, id=%s", id.c_str());
}

std::int64_t PlatformFunc::getUnixTimeSecond() {
    return calendar::now();
}

std::string PlatformFunc::getLocalTime() {
    const std::tm now = calendar::localNow();
    // `tm_year` counts from 1900 and `tm_mon` from 0: 124 and 2 are printed as 2024 and 03.
    return format("%d/%02d/%02d %02d:%02d:%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                  now.tm_hour, now.tm_min, now.tm_sec);
}

// The Java runtime finds this function by its name, which spells out package, class and method, so
// it must change together with them.
extern "C" JNIEXPORT void JNICALL
Java_org_velquorandis_tools_FunctionLibrary_setTopNotchHeight(JNIEnv*, jclass, jint height) {
    PlatformFunc::getInstance()->setTopNotchHeight(height);
}
