/*
 * Queues tasks and runs up to `maxTasks` transfers at a time. Each transfer gets two report
 * functions that post to the engine thread, where the callbacks run. When one ends, its slot is
 * freed and the next task started before the outcome is reported.
 */
#include "engine/net/Downloader.h"

#include <algorithm>

#include "engine/app/WorkQueue.h"
#include "engine/net/Transfer.h"

namespace engine {
namespace {

/// A function for any thread that has `work` done on the engine thread, if `lifetime` lasts.
template <class Work>
auto posting(const std::weak_ptr<void>& lifetime, Work work) {
    return [=](auto... arguments) {
        post([=] {
            // Tested just before the work, so a report that was already queued when the downloader
            // went does not reach a dead `this`.
            if (!lifetime.expired()) work(arguments...);
        });
    };
}

/// Calls a copy with copies, since the callback may destroy the downloader that holds them.
template <class Callback, class... Arguments>
void report(Callback callback, Arguments... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

Downloader::Downloader(Options options) : m_options(std::move(options)) {}

Downloader::~Downloader() = default;

void Downloader::download(const DownloadTask& task) {
    m_waiting.push_back(task);
    startWaitingTasks();
}

void Downloader::startWaitingTasks() {
    // A `maxTasks` of 0 or less counts as 1, or the queue would never move.
    while (!m_waiting.empty() && std::ssize(m_running) < std::max(m_options.maxTasks, 1)) {
        // List iterators survive other insertions and erasures, so the slot can be bound into the
        // reports.
        start(m_running.insert(m_running.end(), {std::move(m_waiting.front())}));
        m_waiting.pop_front();
    }
}

void Downloader::start(Slot slot) {
    Transfer::Reports reports{
        posting(m_lifetime, std::bind_front(&Downloader::reportProgress, this, slot)),
        posting(m_lifetime, std::bind_front(&Downloader::finish, this, slot))};
    slot->transfer = std::make_unique<Transfer>(slot->task, m_options, std::move(reports));
}

void Downloader::reportProgress(Slot slot, std::int64_t received, std::int64_t expected) {
    report(onProgress, slot->task, received, expected);
}

void Downloader::finish(Slot slot, std::optional<DownloadError> error) {
    if (!error) error = slot->transfer->keep();
    // Moved out because erasing the slot destroys the task. The report comes last, as the callback
    // may destroy this downloader.
    const DownloadTask task = std::move(slot->task);
    m_running.erase(slot);
    startWaitingTasks();
    if (error) {
        report(onError, task, error->code, error->internalCode, error->text);
    } else {
        report(onSuccess, task);
    }
}

}  // namespace engine
