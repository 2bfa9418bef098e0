#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Transfer;

struct DownloadTask {
    std::string url;
    std::string storagePath;
    std::string identifier;
    /// A body that grows beyond this is stopped; 0 takes any size.
    std::int64_t maxBytes = 0;
};

struct DownloadError {
    enum Code {
        kBadUrl = 1,
        /// No connection, a stall, a trickle, a cut-off transfer or no libcurl to load; the
        /// internal code is libcurl's, 0 for the last.
        kNetwork,
        /// The internal code is the server's status.
        kHttpStatus,
        /// The internal code is the system's error number.
        kWrite,
        /// The body grew beyond the task's `maxBytes`.
        kTooLarge,
        /// A redirect would have left the address's scheme, host or port; the internal code is
        /// the server's status.
        kForeignRedirect,
    };

    Code code;
    int internalCode = 0;
    std::string text;
};

/// Fetches files over http or https on another thread and reports on the engine thread. Redirects
/// are followed only while they stay on the scheme, host and port of the task's address.
/// Destroying it, even from one of its callbacks, abandons its tasks without a report.
class Downloader {
public:
    /// So many bytes of the body in each span of so many seconds from the start of a transfer.
    struct Pace {
        std::int64_t bytes = 0;
        int seconds = 0;
    };

    struct Options {
        int maxTasks = 1;
        /// How long a connection may take, or a transfer may stall.
        int timeoutSeconds = 5;
        /// A transfer that brings less fails: a server that sends a byte every few seconds is
        /// never silent for long enough to time out, and would hold it for ever. This is
        /// 4.4 kbit/s, a fraction of what even a weak 2G link brings, and a span is long enough
        /// for a connection to fade and come back; bytes 0 takes any pace.
        Pace leastPace = {.bytes = 16 * 1024, .seconds = 30};
        /// Added to the file's name until it is complete.
        std::string temporarySuffix = ".tmp";
    };

    explicit Downloader(Options options);
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;
    ~Downloader();

    /// Creates the folder if need be. A failed task leaves the storage path as it was.
    void download(const DownloadTask& task);

    std::function<void(const DownloadTask&, std::int64_t received, std::int64_t expected)>
        onProgress;
    std::function<void(const DownloadTask&)> onSuccess;
    std::function<void(const DownloadTask&, int code, int internalCode, const std::string& text)>
        onError;

private:
    struct Running {
        DownloadTask task;
        std::unique_ptr<Transfer> transfer;
    };
    using Slot = std::list<Running>::iterator;

    void startWaitingTasks();
    void start(Slot slot);
    void reportProgress(Slot slot, std::int64_t received, std::int64_t expected);
    void finish(Slot slot, std::optional<DownloadError> error);

    Options m_options;
    std::deque<DownloadTask> m_waiting;
    std::list<Running> m_running;
    /// Reports on their way to the engine thread watch this.
    std::shared_ptr<void> m_lifetime = std::make_shared<char>();
};

}  // namespace engine
