#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// Does jobs one after another on a thread of its own. Destroying it drops those that wait.
class WorkerThread {
public:
    using Job = std::function<void()>;

    void start(Job job);
    /// Returns when this job, and so every one before it, is done.
    void runAndWait(Job job);
    void waitUntilIdle();
    bool isIdle();

private:
    void work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    /// The first one stays here while it runs.
    std::deque<Job> m_jobs;
    std::jthread m_thread{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace engine
