#include "core/ZipArchive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

bool fail(const std::string& reason) {
    log::warning("Ossimvale UnZipFile Error: %s", reason.c_str());
    return false;
}

bool failToRead(const std::string& entry, int code) {
    return fail(format("can not read zip file %s, error code is %d", entry.c_str(), code));
}

/// The library cannot open an archive without entries, which is only its end record.
bool isEmptyArchive(const std::string& path) {
    const std::string bytes = files::read(path).value_or("");
    return bytes.size() == 22 && bytes.starts_with("PK\5\6");
}

bool staysInside(std::string name, const std::string& onlyFolder) {
    if (!onlyFolder.empty() && !name.starts_with(onlyFolder + "/")) return false;
    std::ranges::replace(name, '\\', '/');
    return !name.starts_with('/') && ("/" + name + "/").find("/../") == std::string::npos;
}

}  // namespace

ZipArchive::ZipArchive(const std::string& path)
    : m_path(path), m_zip(unzOpen(path.c_str()), unzClose) {}

template <class Visit>
bool ZipArchive::forEachEntry(Visit visit) {
    unz_global_info archive{};
    if (unzGetGlobalInfo(m_zip.get(), &archive) != UNZ_OK)
        return fail("can not read file global info: " + m_path);
    if (archive.number_entry > m_limits.entries) {
        return fail(format("the archive holds %lu entries, more than %llu", archive.number_entry,
                           static_cast<unsigned long long>(m_limits.entries)));
    }
    unzGoToFirstFile(m_zip.get());
    for (uLong i = 0; i < archive.number_entry; ++i) {
        if (i > 0 && unzGoToNextFile(m_zip.get()) != UNZ_OK) return fail("can not read next file");
        const std::optional<Entry> entry = currentEntry();
        if (!entry) return fail("can not read file info");
        if (!visit(*entry)) return false;
    }
    return true;
}

bool ZipArchive::extract(const std::string& onlyFolder, const ZipLimits& limits) {
    if (!m_zip) return isEmptyArchive(m_path);
    m_limits = limits;
    std::uint64_t unpacked = 0;
    const auto check = [&](const Entry& entry) {
        if (!staysInside(entry.name, onlyFolder))
            return fail("entry outside the target folder: " + entry.name);
        // The library reads no more from an entry than the size that the archive's directory gives.
        unpacked += entry.size;
        return unpacked <= limits.bytes ||
               fail(format("the archive unpacks to %llu bytes, more than %llu",
                           static_cast<unsigned long long>(unpacked),
                           static_cast<unsigned long long>(limits.bytes)));
    };
    return forEachEntry(check) &&
           forEachEntry([this](const Entry& entry) { return extractEntry(entry); });
}

std::optional<ZipArchive::Entry> ZipArchive::currentEntry() {
    std::array<char, 512> name{};
    unz_file_info info{};
    const int result =
        unzGetCurrentFileInfo(m_zip.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
    // The library cuts a name that is too long, and reports success.
    if (result != UNZ_OK || info.size_filename >= name.size()) return std::nullopt;
    return Entry{name.data(), info.uncompressed_size};
}

bool ZipArchive::extractEntry(const Entry& entry) {
    const std::string destination = m_path.substr(0, m_path.rfind('/')) + "/" + entry.name;
    if (entry.name.ends_with('/')) {
        return files::createFolder(destination) || fail("can not create directory: " + destination);
    }
    if (unzOpenCurrentFile(m_zip.get()) != UNZ_OK) return fail("can not open file " + entry.name);
    const bool copied = copyEntry(entry, destination);
    // Closing the entry is what compares its checksum.
    const int closed = unzCloseCurrentFile(m_zip.get());
    return copied && (closed == UNZ_OK || failToRead(entry.name, closed));
}

bool ZipArchive::copyEntry(const Entry& entry, const std::string& destination) {
    std::ofstream file(destination, std::ios::binary);
    if (!file) return fail("can not open destination file " + destination);
    std::array<char, 8192> chunk;
    unsigned long copied = 0;
    while (const int count = unzReadCurrentFile(m_zip.get(), chunk.data(), chunk.size())) {
        if (count < 0) return failToRead(entry.name, count);
        if (!file.write(chunk.data(), count)) break;
        copied += count;
    }
    file.close();
    if (!file) return fail("can not write destination file " + destination);
    // The checksum of an entry that ends early is never compared.
    return copied == entry.size || failToRead(entry.name, UNZ_BADZIPFILE);
}
