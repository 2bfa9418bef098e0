#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/Downloader.h"

/// A file to fetch: its URL, the full path to store it under, and a free tag.
using DownFileData = engine::DownloadTask;

/// Downloads one file at a time and reports through the callbacks that are set when it ends.
class HttpManager {
public:
    using ProgressCallback = std::function<void(int percent)>;
    using CompleteCallback = std::function<void(const std::string& storagePath)>;
    using ErrorCallback = std::function<void(int code, const std::string& text)>;

    static HttpManager* getInstance();

    /// Abandons the download before it.
    void downloadFile(const DownFileData& request);

    ProgressCallback getDownProgressCallback() const { return m_onProgress; }
    void setDownProgressCallback(ProgressCallback callback) { m_onProgress = std::move(callback); }
    CompleteCallback getDownCompleteCallback() const { return m_onComplete; }
    void setDownCompleteCallback(CompleteCallback callback) { m_onComplete = std::move(callback); }
    ErrorCallback getDownErrorCallback() const { return m_onError; }
    void setDownErrorCallback(ErrorCallback callback) { m_onError = std::move(callback); }

    std::string getTokenString() const { return m_token; }
    void setTokenString(std::string token) { m_token = std::move(token); }
    std::string getDomainName() const { return m_domainName; }
    void setDomainName(std::string name) { m_domainName = std::move(name); }

private:
    HttpManager() = default;
    void onTaskProgress(std::int64_t received, std::int64_t expected) const;
    void onTaskSuccess(const DownFileData& task) const;
    void onTaskError(int code, int internalCode, const std::string& text) const;

    std::unique_ptr<engine::Downloader> m_downloader;
    ProgressCallback m_onProgress;
    CompleteCallback m_onComplete;
    ErrorCallback m_onError;
    std::string m_token;
    std::string m_domainName;
};
