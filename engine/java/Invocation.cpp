/*
 * Carries a single JNI call from its checks to its result. `prepare` compares the arguments with
 * the signature, looks up the class and the method and fills `m_values`; the JNI function for the
 * result type then runs, and `finish` deals with a pending exception. An empty outcome means that
 * the call was not made, while `monostate` means that it was void or threw.
 */
#include "engine/java/Invocation.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine::java::detail {
namespace {

/// One letter for each parameter of a signature, with "L" for any object or array.
std::string parameterTypes(std::string_view signature) {
    std::string types;
    // "(I[[JLjava/lang/String;)V" gives "ILL": the int, the array as one "L" with its brackets and
    // element type skipped, and the class name skipped up to its semicolon. The `min` calls keep
    // `at` within reach of the text when a search finds nothing.
    for (size_t at = 1; at < signature.size() && signature[at] != ')'; ++at) {
        types += signature[at] == '[' ? 'L' : signature[at];
        at = std::min(signature.find_first_not_of('[', at), signature.size() - 1);
        if (signature[at] == 'L') at = std::min(signature.find(';', at), signature.size());
    }
    return types;
}

std::string argumentTypes(Arguments arguments) {
    // Indexed by the position in `Argument`, so the letters must keep the order of that variant;
    // text and objects both give "L".
    constexpr std::string_view kLetterOfAlternative = "ZIFDLL";
    std::string types;
    for (const Argument& argument : arguments) types += kLetterOfAlternative[argument.index()];
    return types;
}

}  // namespace

Invocation::Invocation(const Method& method, Arguments arguments)
    : m_method(method), m_arguments(arguments) {}

Outcome Invocation::callStatic() {
    if (!prepare(&JNIEnv::GetStaticMethodID)) return std::nullopt;
    auto* const type = m_class.as<jclass>();
    const jvalue* values = m_values.data();
    switch (resultType()) {
        case 'V': m_env->CallStaticVoidMethodA(type, m_id, values); return finish();
        case 'Z': return finish(m_env->CallStaticBooleanMethodA(type, m_id, values) != JNI_FALSE);
        case 'I': return finish(m_env->CallStaticIntMethodA(type, m_id, values));
        case 'F': return finish(m_env->CallStaticFloatMethodA(type, m_id, values));
        case 'D': return finish(m_env->CallStaticDoubleMethodA(type, m_id, values));
        case 'L': return finish(LocalRef(m_env->CallStaticObjectMethodA(type, m_id, values)));
        default: return std::nullopt;
    }
}

Outcome Invocation::callOn(jobject object) {
    if (!prepare(&JNIEnv::GetMethodID)) return std::nullopt;
    // JNI counts null as an instance of any class, hence the separate test. A method ID must not
    // be used on an object of an unrelated class.
    if (!object || !m_env->IsInstanceOf(object, m_class.as<jclass>())) return std::nullopt;
    const jvalue* values = m_values.data();
    switch (resultType()) {
        case 'V': m_env->CallVoidMethodA(object, m_id, values); return finish();
        case 'Z': return finish(m_env->CallBooleanMethodA(object, m_id, values) != JNI_FALSE);
        case 'I': return finish(m_env->CallIntMethodA(object, m_id, values));
        case 'F': return finish(m_env->CallFloatMethodA(object, m_id, values));
        case 'D': return finish(m_env->CallDoubleMethodA(object, m_id, values));
        case 'L': return finish(LocalRef(m_env->CallObjectMethodA(object, m_id, values)));
        default: return std::nullopt;
    }
}

Outcome Invocation::construct() {
    if (!prepare(&JNIEnv::GetMethodID)) return std::nullopt;
    // A constructor's signature ends in "V", yet the call yields an object, so `resultType` is not
    // asked here.
    return finish(LocalRef(m_env->NewObjectA(m_class.as<jclass>(), m_id, m_values.data())));
}

bool Invocation::prepare(Lookup lookup) {
    // JNI reads each `jvalue` as the signature says, without checking, so a mismatch would read
    // the wrong union member. Coming before the test for a JVM, this warns even where there is
    // none.
    if (parameterTypes(m_method.signature) != argumentTypes(m_arguments)) {
        log::warning("The arguments do not fit %s.%s%s", m_method.classPath, m_method.name,
                     m_method.signature);
        return false;
    }
    if (!m_env) return false;
    m_class = LocalRef(m_env->FindClass(m_method.classPath));
    // A failed look-up leaves an exception pending, and JNI forbids most calls until it is
    // cleared.
    if (clearException(*m_env)) return false;
    m_id = (m_env->*lookup)(m_class.as<jclass>(), m_method.name, m_method.signature);
    if (clearException(*m_env)) return false;
    for (const Argument& argument : m_arguments) m_values.push_back(convert(argument));
    return true;
}

jvalue Invocation::convert(const Argument& argument) {
    if (const auto* flag = std::get_if<bool>(&argument)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&argument)) return {.i = *number};
    if (const auto* number = std::get_if<float>(&argument)) return {.f = *number};
    if (const auto* number = std::get_if<double>(&argument)) return {.d = *number};
    if (const auto* object = std::get_if<jobject>(&argument)) return {.l = *object};
    // `m_strings` keeps the new string alive until the call is over. The `jvalue` holds the
    // reference itself, so it stays valid when the vector grows.
    return {.l = m_strings.emplace_back(toJavaString(std::get<std::string_view>(argument)))};
}

char Invocation::resultType() const {
    const std::string_view signature = m_method.signature;
    // "(I)[F" gives "L", since an array is returned as an object.
    const char type = signature[signature.find(')') + 1];
    return type == '[' ? 'L' : type;
}

Outcome Invocation::finish(Outcome::value_type result) {
    if (!clearException(*m_env)) return result;
    log::info("The Java method %s.%s threw an exception", m_method.classPath, m_method.name);
    return std::monostate{};
}

}  // namespace engine::java::detail
