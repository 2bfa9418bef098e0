#pragma once

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace test {

/// Names and contents; a name that ends in "/" is a folder.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// The bytes of a zip archive, in which each content is repeated `copies` times. Without
/// compression the contents can be found in them.
inline std::string zipOf(const ZipEntries& entries, int method = Z_DEFLATED, int copies = 1) {
    const TemporaryFolder folder;
    const std::string path = folder.path("archive.zip");
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method,
                            Z_DEFAULT_COMPRESSION);
        for (int copy = 0; copy < copies; ++copy)
            zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return engine::files::read(path).value();
}

/// The names and contents of an archive's entries, in order.
inline ZipEntries entriesOf(const std::string& archive) {
    const TemporaryFolder folder;
    const std::string path = folder.write("archive.zip", archive);
    ZipEntries entries;
    unzFile zip = unzOpen(path.c_str());
    for (int more = unzGoToFirstFile(zip); more == UNZ_OK; more = unzGoToNextFile(zip)) {
        std::string name(512, '\0');
        unz_file_info info{};
        unzGetCurrentFileInfo(zip, &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
        name.resize(info.size_filename);
        std::string content(info.uncompressed_size, '\0');
        unzOpenCurrentFile(zip);
        unzReadCurrentFile(zip, content.data(), static_cast<unsigned>(content.size()));
        unzCloseCurrentFile(zip);
        entries.emplace_back(name, content);
    }
    unzClose(zip);
    return entries;
}

/// An archive of one entry, a thousandth the size of what it unpacks to.
inline std::string bombOf(const std::string& name, int mebibytes) {
    return zipOf({{name, std::string(1 << 20, '\0')}}, Z_DEFLATED, mebibytes);
}

}  // namespace test
