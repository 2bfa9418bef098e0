/*
 * Queues jobs under a lock and runs them in order on one thread. One condition signals both new
 * and finished jobs.
 */
#include "engine/base/WorkerThread.h"

namespace engine {

void WorkerThread::start(Job job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_changed.notify_all();
}

// Must not be called from a job, which would wait for itself to leave the queue.
void WorkerThread::runAndWait(Job job) {
    start(std::move(job));
    waitUntilIdle();
}

void WorkerThread::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.empty(); });
}

bool WorkerThread::isIdle() {
    const std::lock_guard lock(m_mutex);
    return m_jobs.empty();
}

void WorkerThread::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    const auto hasJob = [this] { return !m_jobs.empty(); };
    // On a stop the wait still returns true if jobs are left, hence the second test.
    while (m_changed.wait(lock, stop, hasJob) && !stop.stop_requested()) {
        // The reference survives the unlocking, since adding at a deque's end moves no element.
        const Job& job = m_jobs.front();
        lock.unlock();
        job();
        lock.lock();
        m_jobs.pop_front();
        m_changed.notify_all();
    }
}

}  // namespace engine
