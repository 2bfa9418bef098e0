#pragma once

#include <utility>

#include "engine/java/Environment.h"

namespace engine::java {

/// Owns a local reference, which may be null. It belongs to the thread that made it, and must
/// not outlive the native method that it was made in.
class LocalRef {
public:
    LocalRef() = default;
    explicit LocalRef(jobject adopted) : m_object(adopted) {}
    LocalRef(LocalRef&& other) noexcept : m_object(other.release()) {}
    LocalRef& operator=(LocalRef other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~LocalRef() {
        if (JNIEnv* env = m_object ? environment() : nullptr) env->DeleteLocalRef(m_object);
    }

    operator jobject() const { return m_object; }
    template <class Pointer = jobject>
    Pointer as() const {
        return static_cast<Pointer>(m_object);
    }
    /// Gives the reference up, as for the result of a native method.
    jobject release() { return std::exchange(m_object, nullptr); }

private:
    jobject m_object = nullptr;
};

}  // namespace engine::java
