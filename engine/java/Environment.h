#pragma once

#include <jni.h>

namespace engine::java {

inline constexpr jint kJniVersion = JNI_VERSION_1_6;

/// Names the JVM that all calls go to; null for none.
void setVm(JavaVM* vm);

/// The calling thread's environment; null without a JVM. A thread that is new to the JVM is
/// attached until it ends.
JNIEnv* environment();

/// Clears a pending Java exception, and returns whether there was one.
bool clearException(JNIEnv& env);

}  // namespace engine::java
