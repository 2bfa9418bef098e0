/*
 * Downloads one file on a worker thread into a temporary file, which the owner then either renames
 * with `keep` or has removed on destruction. The worker sets `m_ownsFile` once the file is open,
 * so `keep` belongs after `onEnd` has reported success. Every transfer also enters a set through
 * which an exit handler stops the threads still running.
 */
#include "engine/net/Transfer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/app/WorkQueue.h"
#include "engine/storage/Files.h"

namespace engine {

Transfer::Transfer(const DownloadTask& task, const Downloader::Options& options, Reports reports)
    : m_task(task),
      m_temporaryPath(task.storagePath + options.temporarySuffix),
      m_options(options) {
    living().insert(this);
    m_thread = std::jthread(
        [this, reports = std::move(reports), job = BackgroundJob()](const std::stop_token& stop) {
            reports.onEnd(fetch(stop, reports.onProgress));
        });
}

Transfer::~Transfer() {
    abandon();
    living().erase(this);
}

std::optional<DownloadError> Transfer::keep() {
    if (std::rename(m_temporaryPath.c_str(), m_task.storagePath.c_str()) != 0) {
        return writeError(errno);
    }
    m_ownsFile = false;
    return std::nullopt;
}

/// Owners may outlive `main`, but no thread may be inside libcurl when its TLS library is torn
/// down. Exit handlers run in reverse order, so ours is registered after libcurl has been loaded
/// and started.
std::set<Transfer*>& Transfer::living() {
    // The set is never freed, so a transfer destroyed after static objects are gone can still
    // erase itself.
    static auto& transfers = *[] {
        if (const Curl* library = Curl::load()) library->globalInit(CURL_GLOBAL_DEFAULT);
        std::atexit([] {
            for (Transfer* transfer : living()) transfer->abandon();
        });
        return new std::set<Transfer*>;
    }();
    return transfers;
}

std::optional<DownloadError> Transfer::fetch(const std::stop_token& stop,
                                             const HttpRequest::ProgressHandler& onProgress) {
    if (!Curl::load()) return DownloadError{DownloadError::kNetwork, 0, Curl::problem()};
    if (!HttpRequest::accepts(m_task.url)) {
        return DownloadError{DownloadError::kBadUrl, 0, "Not an http or https address with a host"};
    }
    files::createFolder(std::filesystem::path(m_temporaryPath).parent_path());
    std::FILE* file = std::fopen(m_temporaryPath.c_str(), "wbe");
    if (!file) return writeError(errno);
    m_ownsFile = true;

    auto error =
        HttpRequest(m_task.url, *file, m_options, m_task.maxBytes).perform(stop, onProgress);
    // The data must be on disk before `keep` renames the file, or a crash could leave a partial
    // one under the real name. `errno` is read before `fclose` can change it.
    if (!error && (std::fflush(file) != 0 || fsync(fileno(file)) != 0)) error = writeError(errno);
    std::fclose(file);
    return error;
}

void Transfer::abandon() {
    // Assigning an empty thread requests a stop and joins, so the worker no longer touches the
    // file or the flag. Called on the worker itself, as from `onEnd`, it would try to join itself.
    m_thread = {};
    if (std::exchange(m_ownsFile, false)) files::removeFile(m_temporaryPath);
}

}  // namespace engine
