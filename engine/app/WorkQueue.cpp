/*
 * Passes work between threads through one queue and counts live background jobs, all under a
 * single mutex.
 */
#include "engine/app/WorkQueue.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Shared {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    int jobs = 0;
    std::condition_variable jobEnded;
};

// Never destroyed: other threads may still post while the process exits.
Shared& shared() {
    static auto* instance = new Shared;
    return *instance;
}

}  // namespace

void post(std::function<void()> work) {
    const std::lock_guard lock(shared().mutex);
    shared().work.push_back(std::move(work));
}

void runPostedWork() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(shared().mutex);
        // The work runs after the lock is released, so it may itself call `post`, which takes the
        // same mutex.
        batch.swap(shared().work);
    }
    for (const auto& work : batch) work();
}

bool hasPostedWork() {
    const std::lock_guard lock(shared().mutex);
    return !shared().work.empty();
}

BackgroundJob::BackgroundJob() {
    const std::lock_guard lock(shared().mutex);
    ++shared().jobs;
}

// A copy counts as a job of its own, since its destructor will also take one off.
BackgroundJob::BackgroundJob(const BackgroundJob&) : BackgroundJob() {}

BackgroundJob::~BackgroundJob() {
    const std::lock_guard lock(shared().mutex);
    --shared().jobs;
    shared().jobEnded.notify_all();
}

void BackgroundJob::waitForAll() {
    std::unique_lock lock(shared().mutex);
    // The count is checked again at each wake-up, as notice comes after every job, not just the
    // last.
    shared().jobEnded.wait(lock, [] { return shared().jobs == 0; });
}

}  // namespace engine
