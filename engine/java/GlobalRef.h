#pragma once

#include <jni.h>

#include <memory>
#include <type_traits>

namespace engine::java {

/// Keeps a Java object for use on any thread. Copies share one global reference, which the last
/// of them deletes on whatever thread it is.
class GlobalRef {
public:
    GlobalRef() = default;
    explicit GlobalRef(jobject object);

    operator jobject() const { return m_object.get(); }

private:
    std::shared_ptr<std::remove_pointer_t<jobject>> m_object;
};

}  // namespace engine::java
