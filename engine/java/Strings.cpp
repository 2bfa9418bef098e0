#include "engine/java/Strings.h"

// JNI's own string functions speak "modified UTF-8", which mangles emoji and NUL and must never
// be given malformed text. So the bytes cross as an array, and Java's real UTF-8 codec is used.

namespace engine::java {
namespace {

jclass findStringClass(JNIEnv& env) {
    return env.FindClass("java/lang/String");
}

jstring charsetName(JNIEnv& env) {
    return env.NewStringUTF("UTF-8");
}

}  // namespace

LocalRef toJavaString(std::string_view text) {
    JNIEnv* env = environment();
    if (!env) return {};
    const auto size = static_cast<jsize>(text.size());
    const LocalRef type(findStringClass(*env));
    const LocalRef charset(charsetName(*env));
    const LocalRef bytes(env->NewByteArray(size));
    if (clearException(*env)) return {};

    env->SetByteArrayRegion(bytes.as<jbyteArray>(), 0, size,
                            reinterpret_cast<const jbyte*>(text.data()));
    jmethodID decode = env->GetMethodID(type.as<jclass>(), "<init>", "([BLjava/lang/String;)V");
    LocalRef string(env->NewObject(type.as<jclass>(), decode, bytes.as(), charset.as()));
    clearException(*env);
    return string;
}

std::string toString(jobject string) {
    JNIEnv* env = environment();
    if (!env || !string) return {};
    const LocalRef type(findStringClass(*env));
    const LocalRef charset(charsetName(*env));
    jmethodID encode = env->GetMethodID(type.as<jclass>(), "getBytes", "(Ljava/lang/String;)[B");
    const LocalRef bytes(env->CallObjectMethod(string, encode, charset.as()));
    if (clearException(*env)) return {};

    const jsize size = env->GetArrayLength(bytes.as<jbyteArray>());
    std::string text(size, '\0');
    env->GetByteArrayRegion(bytes.as<jbyteArray>(), 0, size, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

}  // namespace engine::java
