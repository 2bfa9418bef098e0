#include "tests/support/Allocations.h"

#include <cstddef>

// Part of AddressSanitizer, under which the tests are built, and so of its own name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*,
                                                                  std::size_t),
                                                         void (*)(const volatile void*));

namespace test {
namespace {

thread_local int t_allocations = 0;

}  // namespace

int countAllocations(const std::function<void()>& work) {
    [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++t_allocations; }, [](const volatile void*) {});
    const int before = t_allocations;
    work();
    return t_allocations - before;
}

}  // namespace test
