#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/app/WorkQueue.h"
#include "engine/audio/Pcm.h"

namespace engine {

/// Decodes files one after another on a thread of its own. Destroying it drops those that wait.
class DecoderThread {
public:
    using Receiver = std::function<void(const std::optional<Pcm>&)>;

    /// `receiver` is called on the engine thread.
    void decode(std::string fullPath, Receiver receiver);

private:
    struct Request {
        std::string fullPath;
        Receiver receiver;
        BackgroundJob job;
    };

    void run(const std::stop_token& stop);
    std::optional<Request> waitForRequest(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_arrived;
    std::deque<Request> m_requests;
    std::jthread m_thread{[this](const std::stop_token& stop) { run(stop); }};
};

}  // namespace engine
