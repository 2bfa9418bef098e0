#include "bench/probes/Allocations.h"

#include <cstddef>

namespace {

thread_local long t_allocations = 0;

}  // namespace

long bench::allocationsSoFar() {
    return t_allocations;
}

// These take the place of the C library's functions in the whole process, and hand on to them.
extern "C" {

// The C library's own names for them.
// NOLINTBEGIN(bugprone-reserved-identifier)
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(std::size_t size) {
    ++t_allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++t_allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    ++t_allocations;
    return __libc_realloc(block, size);
}
}
