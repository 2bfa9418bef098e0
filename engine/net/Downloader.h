#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct DownloadTask {
    std::string url;
    std::string storagePath;
    std::string identifier;
};

/// Fetches files over http or https on another thread and reports on the engine thread.
/// Destroying it, even from one of its callbacks, abandons its tasks without a report.
class Downloader {
public:
    struct Options {
        int maxTasks = 1;
        /// How long a connection may take, or a transfer may stall.
        int timeoutSeconds = 5;
        /// Added to the file's name until it is complete.
        std::string temporarySuffix = ".tmp";
    };

    explicit Downloader(Options options);
    ~Downloader();

    void download(const DownloadTask& task);

    std::function<void(const DownloadTask&, std::int64_t received, std::int64_t expected)>
        onProgress;
    std::function<void(const DownloadTask&)> onSuccess;
    std::function<void(const DownloadTask&, int code, int internalCode, const std::string& text)>
        onError;
};

}  // namespace engine
