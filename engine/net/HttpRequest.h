#pragma once

#include <chrono>
#include <cstdio>
#include <stop_token>
#include <string_view>

#include "engine/net/Curl.h"
#include "engine/net/Downloader.h"

namespace engine {

/// One blocking GET through libcurl, whose body goes into an open file. It is made only once
/// `Curl::load` has succeeded.
class HttpRequest {
public:
    using ProgressHandler = std::function<void(std::int64_t received, std::int64_t expected)>;

    /// Whether this is an http or https address with a host.
    static bool accepts(const std::string& url);

    /// The options give how long the server may stay silent and how slow it may be; a body beyond
    /// `maxBytes`, unless that is 0, fails. Redirects are followed only while they keep the
    /// scheme, host and port.
    HttpRequest(const std::string& url, std::FILE& file, const Downloader::Options& options,
                std::int64_t maxBytes);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    /// Nothing when the whole body has arrived. Fails at once when it is asked to stop.
    std::optional<DownloadError> perform(const std::stop_token& stop,
                                         const ProgressHandler& onProgress);

private:
    using Clock = std::chrono::steady_clock;

    static size_t receiveHeader(char* bytes, size_t, size_t count, void* self);
    static size_t receiveBody(char* bytes, size_t, size_t count, void* self);

    bool admits(std::string_view header);
    bool keepsPace();
    std::optional<CURLcode> step(const ProgressHandler& onProgress);
    std::optional<DownloadError> judge(CURLcode result) const;

    CURLM* m_multi = curl().multiInit();
    CURL* m_easy = curl().easyInit();
    std::FILE& m_file;
    std::chrono::seconds m_patience;
    Clock::time_point m_lastHeard = Clock::now();
    std::int64_t m_received = 0;
    Downloader::Pace m_leastPace;
    /// The span of `m_leastPace` that is running: when it began, and what had come by then.
    Clock::time_point m_spanStart = Clock::now();
    std::int64_t m_receivedBeforeSpan = 0;
    std::int64_t m_maxBytes;
    /// Where the request began, as scheme, host and port.
    std::string m_origin;
    /// Why the request stopped itself.
    std::optional<DownloadError> m_refusal;
    int m_writeError = 0;
};

/// The failure of a file operation, from the system's error number.
DownloadError writeError(int number);

}  // namespace engine
