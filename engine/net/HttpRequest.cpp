/*
 * Runs one HTTP transfer on libcurl's multi interface and judges how it ended. The constructor
 * sets up the easy handle; `perform` then alternates between `step`, which moves data, and a short
 * poll, until there is a result or a stop request. During `step`, libcurl calls `receiveHeader`
 * and `receiveBody`, which note what arrives and can end the transfer, leaving the reason in
 * `m_refusal` or `m_writeError`. `judge` weighs these notes before libcurl's own result code.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr long kStatusOk = 200;
constexpr int kPollMilliseconds = 100;

using ParsedUrl = std::unique_ptr<CURLU, decltype(Curl::urlCleanup)>;

/// `url` may be relative to `base`. Null when the result is malformed.
ParsedUrl parse(const std::string& url, const std::string& base = {}) {
    ParsedUrl parsed(curl().url(), curl().urlCleanup);
    // With the base set first, the second `urlSet` resolves a relative address against it: "z" on
    // a base with the path "/x/y" gives "/x/z".
    if (!base.empty() && curl().urlSet(parsed.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK)
        return {nullptr, curl().urlCleanup};
    if (curl().urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return {nullptr, curl().urlCleanup};
    return parsed;
}

/// Empty when the address is malformed or has no such part.
std::string partOf(const ParsedUrl& url, CURLUPart which, unsigned flags = 0) {
    char* part = nullptr;
    if (!url || curl().urlGet(url.get(), which, &part, flags) != CURLUE_OK) return {};
    // The part was allocated by libcurl and must go back through its own `free`, so the text is
    // copied first.
    std::string text = part;
    curl().free(part);
    return text;
}

std::string partOf(const std::string& url, CURLUPart which) {
    return partOf(parse(url), which);
}

/// Scheme, host and port, as in "http://example.org:80"; empty for a malformed address.
std::string originOf(const ParsedUrl& url) {
    std::string host = partOf(url, CURLUPART_HOST);
    if (host.empty()) return {};
    // Host names ignore case, so two spellings of one host must compare equal.
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
    // The default port is filled in, so that an http address without a port equals the same one
    // with ":80".
    return partOf(url, CURLUPART_SCHEME) + "://" + host + ":" +
           partOf(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

/// The value of a header line such as "Location: /next\r\n", if it has that name.
std::optional<std::string> valueOf(std::string_view line, std::string_view name) {
    const auto sameLetter = [](char a, char b) { return std::tolower(a) == std::tolower(b); };
    // The line must be longer than the name, which keeps the index of the colon in range.
    if (line.size() <= name.size() || line[name.size()] != ':' ||
        !std::ranges::equal(line.substr(0, name.size()), name, sameLetter))
        return std::nullopt;
    line.remove_prefix(name.size() + 1);
    const auto first = line.find_first_not_of(" \t");
    const auto last = line.find_last_not_of(" \t\r\n");
    // For "Location: /next\r\n", " /next\r\n" is left after the colon; `first` is 1 and `last` is
    // 5, which gives "/next". A blank value gives an empty text, not `nullopt`.
    return first == std::string_view::npos ? "" : std::string(line.substr(first, last - first + 1));
}

DownloadError tooLarge(std::int64_t maxBytes) {
    return {DownloadError::kTooLarge, 0,
            format("The file is larger than %lld bytes", static_cast<long long>(maxBytes))};
}

bool isLoopback(const std::string& url) {
    const std::string host = partOf(url, CURLUPART_HOST);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

}  // namespace

bool HttpRequest::accepts(const std::string& url) {
    const std::string scheme = partOf(url, CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return false;
    // libcurl forgives a slash too few or too many, and would take a folder for the host.
    const std::string_view rest = std::string_view(url).substr(scheme.size());
    return rest.starts_with("://") && !rest.starts_with(":///");
}

HttpRequest::HttpRequest(const std::string& url, std::FILE& file,
                         const Downloader::Options& options, std::int64_t maxBytes)
    : m_file(file),
      m_patience(options.timeoutSeconds),
      m_leastPace(options.leastPace),
      m_maxBytes(maxBytes),
      m_origin(originOf(parse(url))) {
    curl().easySetopt(m_easy, CURLOPT_URL, url.c_str());
    curl().easySetopt(m_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl().easySetopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl().easySetopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easySetopt(m_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A status of 400 or more ends the transfer with an error code, so the server's error page is
    // not saved as the file.
    curl().easySetopt(m_easy, CURLOPT_FAILONERROR, 1L);
    // Lets libcurl refuse a body whose announced length is too large; `receiveBody` counts as
    // well, for lengths that are not announced.
    if (maxBytes > 0) curl().easySetopt(m_easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{maxBytes});
    // Time-outs by signal do not suit a program with several threads.
    curl().easySetopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl().easySetopt(m_easy, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name look-up that hangs.
    curl().easySetopt(m_easy, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl().easySetopt(m_easy, CURLOPT_HEADERDATA, this);
    curl().easySetopt(m_easy, CURLOPT_WRITEFUNCTION, receiveBody);
    curl().easySetopt(m_easy, CURLOPT_WRITEDATA, this);
    // An empty proxy overrides the proxy environment variables, so this machine is reached
    // directly.
    if (isLoopback(url)) curl().easySetopt(m_easy, CURLOPT_PROXY, "");
    curl().multiAddHandle(m_multi, m_easy);
}

HttpRequest::~HttpRequest() {
    // The easy handle has to leave the multi handle before either is cleaned up.
    curl().multiRemoveHandle(m_multi, m_easy);
    curl().easyCleanup(m_easy);
    curl().multiCleanup(m_multi);
}

std::optional<DownloadError> HttpRequest::perform(const std::stop_token& stop,
                                                  const ProgressHandler& onProgress) {
    // `multiWakeup` may be called from another thread, and ends a poll at once. The destructor of
    // `wake` waits for a callback that is still running, so none is left using `m_multi` after
    // this method.
    const std::stop_callback wake(stop, [this] { curl().multiWakeup(m_multi); });
    while (!stop.stop_requested()) {
        if (const auto result = step(onProgress)) return judge(*result);
        curl().multiPoll(m_multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // A stop counts as a network error with libcurl's abort code, unless a refusal or a write
    // error was noted before.
    return judge(CURLE_ABORTED_BY_CALLBACK);
}

// The unnamed parameter is the item size, which libcurl always gives as 1, so `count` is in bytes.
size_t HttpRequest::receiveHeader(char* bytes, size_t, size_t count, void* self) {
    auto& request = *static_cast<HttpRequest*>(self);
    request.m_lastHeard = Clock::now();
    // Returning less than was given stops the transfer.
    return request.admits(std::string_view(bytes, count)) ? count : 0;
}

/// Whether a redirect that this header line announces stays where the request began.
bool HttpRequest::admits(std::string_view header) {
    long status = 0;
    curl().easyGetinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    const std::optional<std::string> location = valueOf(header, "Location");
    // Only a 3xx status makes "Location" a redirect: 302 / 100 is 3, whereas a 201 may name the
    // new resource and passes.
    if (status / 100 != 3 || !location) return true;
    char* current = nullptr;
    curl().easyGetinfo(m_easy, CURLINFO_EFFECTIVE_URL, &current);
    // Resolved against the address reached so far, as a relative redirect may follow an earlier
    // one.
    const ParsedUrl target = parse(*location, current ? current : "");
    // A malformed address has an empty origin, so without the first test two malformed ones would
    // count as the same place.
    if (!m_origin.empty() && originOf(target) == m_origin) return true;
    m_refusal = DownloadError{
        DownloadError::kForeignRedirect, static_cast<int>(status),
        format("Refused a redirect from %s to %s", m_origin.c_str(), location->c_str())};
    return false;
}

size_t HttpRequest::receiveBody(char* bytes, size_t, size_t count, void* self) {
    auto& request = *static_cast<HttpRequest*>(self);
    // With a limit of 100 and 90 bytes received, a chunk of 20 is refused whole, and none of it is
    // written.
    if (request.m_maxBytes > 0 &&
        request.m_received + static_cast<std::int64_t>(count) > request.m_maxBytes) {
        request.m_refusal = tooLarge(request.m_maxBytes);
        return 0;
    }
    const size_t written = std::fwrite(bytes, 1, count, &request.m_file);
    // Read straight after `fwrite`, before another call can change `errno`. The short count
    // returned below makes libcurl stop.
    if (written < count) request.m_writeError = errno;
    request.m_received += static_cast<std::int64_t>(written);
    request.m_lastHeard = Clock::now();
    return written;
}

/// Does what can be done without waiting; gives the result once there is one.
std::optional<CURLcode> HttpRequest::step(const ProgressHandler& onProgress) {
    const std::int64_t before = m_received;
    int count = 0;
    if (curl().multiPerform(m_multi, &count) != CURLM_OK) return CURLE_FAILED_INIT;
    // Reported once per step however many chunks came, and outside libcurl's callbacks. `expected`
    // is -1 when the server gave no length.
    if (m_received > before) {
        curl_off_t expected = -1;
        curl().easyGetinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        onProgress(m_received, expected);
    }
    // Comes before the time checks, so a transfer that has just finished is not failed for being
    // slow.
    if (const CURLMsg* done = curl().multiInfoRead(m_multi, &count)) return done->data.result;
    // libcurl's own stall check averages over several seconds, and so comes late.
    if (Clock::now() - m_lastHeard > m_patience || !keepsPace()) return CURLE_OPERATION_TIMEDOUT;
    return std::nullopt;
}

/// Whether the span that may just have ended brought the least that it must. The next one starts
/// where it ended.
bool HttpRequest::keepsPace() {
    const Clock::time_point now = Clock::now();
    if (m_leastPace.bytes <= 0 || now - m_spanStart < std::chrono::seconds(m_leastPace.seconds))
        return true;
    // `exchange` gives the total at the start of the span and stores the present one for the next.
    // With 20000 bytes then and 30000 now, 10000 were brought, which fails a least of 16384.
    const std::int64_t brought = m_received - std::exchange(m_receivedBeforeSpan, m_received);
    m_spanStart = now;
    if (brought >= m_leastPace.bytes) return true;
    m_refusal = DownloadError{
        DownloadError::kNetwork, CURLE_OPERATION_TIMEDOUT,
        format("Only %lld bytes came in %d s, fewer than %lld", static_cast<long long>(brought),
               m_leastPace.seconds, static_cast<long long>(m_leastPace.bytes))};
    return false;
}

std::optional<DownloadError> HttpRequest::judge(CURLcode result) const {
    // The order matters: a callback that stops the transfer makes libcurl report a write error of
    // its own, which would hide the real reason behind a network error.
    if (m_refusal) return m_refusal;
    if (result == CURLE_FILESIZE_EXCEEDED) return tooLarge(m_maxBytes);
    if (m_writeError != 0) return writeError(m_writeError);
    // An HTTP error passes through, so that the status below is reported instead of libcurl's
    // code.
    if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
        return DownloadError{DownloadError::kNetwork, result, curl().easyStrerror(result)};
    }
    long status = 0;
    curl().easyGetinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    // Only 200 is a success; even a 204 or a 206 is an error, as it does not bring the whole file.
    if (status == kStatusOk) return std::nullopt;
    return DownloadError{DownloadError::kHttpStatus, static_cast<int>(status),
                         format("The server answered with status %ld", status)};
}

DownloadError writeError(int number) {
    return {DownloadError::kWrite, number, std::generic_category().message(number)};
}

}  // namespace engine
