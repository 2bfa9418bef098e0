#pragma once

#include <memory>
#include <optional>
#include <string>

/// A zip file, open for extraction. Every failure but that of opening it is logged as a warning.
class ZipArchive {
public:
    explicit ZipArchive(const std::string& path);

    /// See `FileManager::unZipFile`.
    bool extract(const std::string& onlyFolder);

private:
    struct Entry {
        std::string name;
        unsigned long size = 0;
    };

    template <class Visit>
    bool forEachEntry(Visit visit);
    std::optional<Entry> currentEntry();
    bool extractEntry(const Entry& entry);
    bool copyEntry(const Entry& entry, const std::string& destination);

    std::string m_path;
    std::unique_ptr<void, int (*)(void*)> m_zip;
};
