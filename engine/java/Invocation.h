#pragma once

#include <vector>

#include "engine/java/Java.h"

namespace engine::java::detail {

/// One call through JNI: finds the method, converts the arguments and the result, and releases
/// the local references that this takes.
class Invocation {
public:
    Invocation(const Method& method, Arguments arguments);

    Outcome callStatic();
    Outcome callOn(jobject object);
    Outcome construct();

private:
    using Lookup = jmethodID (JNIEnv::*)(jclass, const char*, const char*);

    bool prepare(Lookup lookup);
    jvalue convert(const Argument& argument);
    char resultType() const;
    Outcome finish(Outcome::value_type result = {});

    const Method& m_method;
    Arguments m_arguments;
    JNIEnv* m_env = environment();
    LocalRef m_class;
    jmethodID m_id = nullptr;
    std::vector<LocalRef> m_strings;
    std::vector<jvalue> m_values;
};

}  // namespace engine::java::detail
