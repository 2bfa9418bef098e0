#pragma once

#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything that is reference counted. Objects belong to the engine thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second phase of construction, in which virtual calls work; `make` runs it.
    virtual bool init() { return true; }

    int referenceCount() const { return m_references; }

    /// How many objects exist, for finding leaks.
    static std::size_t liveCount();

private:
    template <class T>
    friend class Ref;

    void retain() const { ++m_references; }
    void release() const;

    mutable int m_references = 0;
};

/// The one smart pointer: keeps an object alive beyond the current tick.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object) {
        if (m_object) static_cast<const Object*>(m_object)->retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~Ref() {
        if (m_object) static_cast<const Object*>(m_object)->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

/// Keeps an object alive until the current tick or event has been handled.
void autorelease(const Object* object);

/// Lets go of everything that `autorelease` keeps.
void drainAutoreleasePool();

/// Constructs and initialises an autoreleased object; null when its `init` fails.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    autorelease(object);
    return static_cast<Object*>(object)->init() ? object : nullptr;
}

}  // namespace engine
