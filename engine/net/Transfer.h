#pragma once

#include <set>
#include <thread>

#include "engine/net/HttpRequest.h"

namespace engine {

/// A download into a temporary file, on a thread of its own. Destroying it stops the thread and
/// removes the file, unless that was kept.
class Transfer {
public:
    /// Both are called on the transfer's thread.
    struct Reports {
        HttpRequest::ProgressHandler onProgress;
        std::function<void(std::optional<DownloadError>)> onEnd;
    };

    Transfer(const DownloadTask& task, const Downloader::Options& options, Reports reports);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// Gives the complete file its real name.
    std::optional<DownloadError> keep();

private:
    static std::set<Transfer*>& living();

    std::optional<DownloadError> fetch(const std::stop_token& stop,
                                       const HttpRequest::ProgressHandler& onProgress);
    void abandon();

    DownloadTask m_task;
    std::string m_temporaryPath;
    Downloader::Options m_options;
    bool m_ownsFile = false;
    std::jthread m_thread;
};

}  // namespace engine
