/*
 * Holds a JNI global reference in a shared pointer, whose deleter asks for the environment of the
 * thread that drops it.
 */
#include "engine/java/GlobalRef.h"

#include "engine/java/Environment.h"

namespace engine::java {
namespace {

void deleteReference(jobject object) {
    if (JNIEnv* env = environment()) env->DeleteGlobalRef(object);
}

}  // namespace

GlobalRef::GlobalRef(jobject object) {
    JNIEnv* env = environment();
    if (env && object) m_object.reset(env->NewGlobalRef(object), deleteReference);
}

}  // namespace engine::java
