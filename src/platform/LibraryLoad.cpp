#include "engine/java/Environment.h"

/// A Java side that loads the library thereby becomes the one that the game calls.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::java::setVm(vm);
    return engine::java::kJniVersion;
}
