#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

/// What an archive may hold. One that would go beyond is refused before anything is written.
struct ZipLimits {
    std::uint64_t bytes = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t entries = std::numeric_limits<std::uint64_t>::max();
};

/// A zip file, open for extraction. Every failure but that of opening it is logged as a warning.
class ZipArchive {
public:
    explicit ZipArchive(const std::string& path);

    /// See `FileManager::unZipFile`.
    bool extract(const std::string& onlyFolder, const ZipLimits& limits);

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
    ZipLimits m_limits;
    std::unique_ptr<void, int (*)(void*)> m_zip;
};
