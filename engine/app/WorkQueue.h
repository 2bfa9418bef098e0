#pragma once

#include <functional>

namespace engine {

/// Queues work for the engine thread's next tick. Any thread may call this.
void post(std::function<void()> work);

/// Runs, in order, the work queued so far; what that queues waits for the next call.
void runPostedWork();
bool hasPostedWork();

/// Marks a job on another thread, such as decoding or a download, for as long as it lives, so
/// that a host on a virtual clock can wait for it. A job posts its result before letting go.
class BackgroundJob {
public:
    BackgroundJob();
    BackgroundJob(const BackgroundJob&);
    BackgroundJob& operator=(const BackgroundJob&) = default;
    ~BackgroundJob();

    static void waitForAll();
};

}  // namespace engine
