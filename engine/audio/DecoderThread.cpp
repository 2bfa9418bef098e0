/*
 * Moves requests through a locked queue to one thread, which decodes each file and posts the
 * result to its receiver.
 */
#include "engine/audio/DecoderThread.h"

namespace engine {

void DecoderThread::decode(std::string fullPath, Receiver receiver) {
    const std::lock_guard lock(m_mutex);
    m_requests.push_back({std::move(fullPath), std::move(receiver)});
    m_arrived.notify_one();
}

void DecoderThread::run(const std::stop_token& stop) {
    while (auto request = waitForRequest(stop)) {
        // The request, and with it its job, lives until the end of this pass, after the post.
        post([receiver = std::move(request->receiver), pcm = decodeMp3(request->fullPath)] {
            receiver(pcm);
        });
    }
}

std::optional<DecoderThread::Request> DecoderThread::waitForRequest(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    m_arrived.wait(lock, stop, [this] { return !m_requests.empty(); });
    // Checked before the queue is read, so a stop drops waiting requests.
    if (stop.stop_requested()) return std::nullopt;
    Request request = std::move(m_requests.front());
    m_requests.pop_front();
    return request;
}

}  // namespace engine
