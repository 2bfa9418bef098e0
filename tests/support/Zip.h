#pragma once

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

/// An archive of one entry, a thousandth the size of what it unpacks to.
inline std::string bombOf(const std::string& name, int mebibytes) {
    return zipOf({{name, std::string(1 << 20, '\0')}}, Z_DEFLATED, mebibytes);
}

}  // namespace test
