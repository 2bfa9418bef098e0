#pragma once

#include <jni.h>

namespace desktop::shell {

/// Binds the natives of the Java class `Shell`; false when that class is missing.
bool registerNatives(JNIEnv& env);

}  // namespace desktop::shell
