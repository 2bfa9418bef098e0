#include "core/HttpManager.h"

#include "engine/base/Log.h"

using namespace engine;

HttpManager* HttpManager::getInstance() {
    static auto* instance = new HttpManager;
    return instance;
}

void HttpManager::downloadFile(const DownFileData& request) {
    m_downloader = std::make_unique<Downloader>(
        Downloader::Options{.maxTasks = 1, .timeoutSeconds = 5, .temporarySuffix = ".tmp"});
    m_downloader->onProgress = [this](const DownloadTask&, auto... report) {
        onTaskProgress(report...);
    };
    m_downloader->onSuccess = [this](const DownloadTask& task) { onTaskSuccess(task); };
    m_downloader->onError = [this](const DownloadTask&, auto... report) { onTaskError(report...); };
    m_downloader->download(request);
}

// The callbacks are called through copies, because one may clear or replace itself.

void HttpManager::onTaskProgress(std::int64_t received, std::int64_t expected) const {
    const ProgressCallback callback = m_onProgress;
    if (callback && expected > 0) callback(static_cast<int>(received * 100 / expected));
}

void HttpManager::onTaskSuccess(const DownFileData& task) const {
    if (const CompleteCallback callback = m_onComplete) callback(task.storagePath);
}

void HttpManager::onTaskError(int code, int internalCode, const std::string& text) const {
    log::info("Ossimvale onTaskError errorCode:%d, errorCodeInternal:%d, errorStr:%s", code,
              internalCode, text.c_str());
    if (const ErrorCallback callback = m_onError) callback(code, text);
}
