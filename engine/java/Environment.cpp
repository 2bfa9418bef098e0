/*
 * Keeps one process-wide JVM pointer in an atomic and hands each calling thread its own JNIEnv,
 * attaching the thread on demand.
 */
#include "engine/java/Environment.h"

#include <atomic>

namespace engine::java {
namespace {

std::atomic<JavaVM*> g_vm;

struct Attachment {
    ~Attachment() {
        if (JavaVM* vm = g_vm) vm->DetachCurrentThread();
    }
};

}  // namespace

void setVm(JavaVM* vm) {
    g_vm = vm;
}

JNIEnv* environment() {
    JavaVM* vm = g_vm;
    void* env = nullptr;
    if (vm && vm->GetEnv(&env, kJniVersion) == JNI_EDETACHED &&
        vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        // Reached only when the attachment was made here, so threads that the JVM already knew are
        // not detached by it.
        thread_local const Attachment attachment;
    }
    return static_cast<JNIEnv*>(env);
}

bool clearException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

}  // namespace engine::java
