/*
 * Gives the Java class Shell its native methods. Calls from Java have their strings converted and
 * go on to the log, clipboard, toasts, banner and sheets; a sheet's answer travels back through
 * the callback that toAnswer makes. registerNatives has to succeed before Java can call any of
 * this.
 */
#include "desktop/shell/Natives.h"

#include <SDL.h>

#include "desktop/shell/AdSheet.h"
#include "desktop/shell/Banner.h"
#include "desktop/shell/QuestionSheet.h"
#include "desktop/shell/Toast.h"
#include "engine/base/Log.h"
#include "engine/java/Java.h"

using namespace engine;
using java::toString;

namespace desktop::shell {
namespace {

// The argument is a local reference, which ends with the native call, while the sheet answers
// later. The callback therefore holds a global one, which keeps the Java object alive as long as
// it is needed.
Sheet::Answer toAnswer(jobject answer) {
    return [answer = java::GlobalRef(answer)](bool yes) {
        java::callVoidOn(answer, {"org/velquorandis/desktop/Shell$Answer", "give", "(Z)V"}, yes);
    };
}

void nativeLog(JNIEnv*, jclass, jstring line) {
    log::info("%s", toString(line).c_str());
}

void nativeWarn(JNIEnv*, jclass, jstring line) {
    log::warning("%s", toString(line).c_str());
}

void nativeToast(JNIEnv*, jclass, jstring text) {
    showToast(toString(text));
}

void nativeAnnounce(JNIEnv*, jclass, jstring text) {
    announce(toString(text));
}

// False while SDL's video is not running, as the clipboard belongs to it. SDL reports success as
// 0.
jboolean nativeCopy(JNIEnv*, jclass, jstring text) {
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(toString(text).c_str()) == 0;
}

void nativeShowAd(JNIEnv*, jclass, jstring name, jstring title, jstring text, jobject answer) {
    make<AdSheet>(toString(name), toString(title), toString(text), toAnswer(answer))->open();
}

void nativeAsk(JNIEnv*, jclass, jstring name, jstring title, jstring question, jstring note,
               jstring yes, jstring no, jobject answer) {
    // Filled by position, so the order here has to be that of the fields of Texts.
    const QuestionSheet::Texts texts{toString(title), toString(question), toString(note),
                                     toString(yes), toString(no)};
    make<QuestionSheet>(toString(name), texts, toAnswer(answer))->open();
}

void nativeShowBanner(JNIEnv*, jclass, jboolean visible) {
    showBanner(visible);
}

jfloat nativeBannerHeight(JNIEnv*, jclass) {
    return bannerHeight();
}

}  // namespace

bool registerNatives(JNIEnv& env) {
    const java::LocalRef shell(env.FindClass("org/velquorandis/desktop/Shell"));
    // A failed FindClass leaves an exception pending, and it has to be cleared before further JNI
    // calls.
    if (java::clearException(env)) return false;

    // The strings are copies because JNINativeMethod takes pointers to non-const characters. The
    // cast drops the function's type, so nothing but the signature text tells Java its parameters;
    // the two must agree.
    const auto bind = [&](std::string name, std::string signature, auto* function) {
        const JNINativeMethod method{name.data(), signature.data(),
                                     reinterpret_cast<void*>(function)};
        env.RegisterNatives(shell.as<jclass>(), &method, 1);
        return !java::clearException(env);
    };
    const std::string text = "Ljava/lang/String;";
    const std::string threeTexts = text + text + text;
    const std::string answer = "Lorg/velquorandis/desktop/Shell$Answer;";
    // Stops at the first method that fails to bind; those before it stay bound. As "ask" takes six
    // strings, threeTexts stands there twice.
    return bind("log", '(' + text + ")V", nativeLog) &&
           bind("warn", '(' + text + ")V", nativeWarn) &&
           bind("toast", '(' + text + ")V", nativeToast) &&
           bind("announce", '(' + text + ")V", nativeAnnounce) &&
           bind("copy", '(' + text + ")Z", nativeCopy) &&
           bind("showAd", '(' + threeTexts + answer + ")V", nativeShowAd) &&
           bind("ask", '(' + threeTexts + threeTexts + answer + ")V", nativeAsk) &&
           bind("showBanner", "(Z)V", nativeShowBanner) &&
           bind("bannerHeight", "()F", nativeBannerHeight);
}

}  // namespace desktop::shell
