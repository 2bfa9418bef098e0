#include "engine/base/Object.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

// Atomic because a singleton may be created from one of the Java side's threads.
std::atomic<std::size_t> g_liveObjects;

std::vector<Ref<const Object>>& pool() {
    static auto* objects = new std::vector<Ref<const Object>>;
    return *objects;
}

}  // namespace

Object::Object() {
    ++g_liveObjects;
}

Object::~Object() {
    --g_liveObjects;
}

std::size_t Object::liveCount() {
    return g_liveObjects;
}

void Object::release() const {
    if (--m_references == 0) delete this;
}

void autorelease(const Object* object) {
    pool().emplace_back(object);
}

void drainAutoreleasePool() {
    // One at a time, because a destructor may add to the pool.
    while (!pool().empty()) {
        const Ref<const Object> last = std::move(pool().back());
        pool().pop_back();
    }
}

}  // namespace engine
