#pragma once

#include <sys/mman.h>

#include <new>
#include <type_traits>

namespace stress {

/// A value that the test shares with the runs it launches, and that outlives a killed run.
template <class T>
class Shared {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    Shared()
        : m_value(new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS,
                            -1, 0)) T{}) {}
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared() { munmap(m_value, sizeof(T)); }

    T& operator*() const { return *m_value; }
    T* operator->() const { return m_value; }

private:
    T* m_value;
};

}  // namespace stress
