#include "engine/storage/StoreTrouble.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine::storeTrouble {
namespace {

namespace fs = std::filesystem;

/// The database comes first: a log that is found without it is set aside in its turn.
constexpr std::array kFileSuffixes{"", "-wal", "-shm", "-journal"};

bool isPresent(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::string unusedPathBeside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string candidate = path + ".unreadable-" + std::to_string(number);
        const auto isTaken = [&](const char* suffix) { return isPresent(candidate + suffix); };
        if (std::ranges::none_of(kFileSuffixes, isTaken)) return candidate;
    }
}

std::string fileName(const std::string& path) {
    return fs::path(path).filename();
}

}  // namespace

std::string setAside(const std::string& path, const std::string& contents) {
    const std::string target = unusedPathBeside(path);
    for (const char* suffix : kFileSuffixes) {
        std::error_code error;
        if (isPresent(path + suffix)) fs::rename(path + suffix, target + suffix, error);
        if (error) {
            log::warning("%s cannot be set aside: %s", (path + suffix).c_str(),
                         error.message().c_str());
            return {};
        }
    }
    return format("Your %s could not be read. It was kept as %s.", contents.c_str(),
                  fileName(target).c_str());
}

std::string unwritable(const std::string& path, const std::string& contents, bool isInUse) {
    if (isInUse) {
        return format("Your %s cannot be saved while another program uses %s.", contents.c_str(),
                      fileName(path).c_str());
    }
    return format("Your %s cannot be saved. The disk may be full or write-protected.",
                  contents.c_str());
}

bool isInUse(int result) {
    // The extended codes keep the primary one in their low byte.
    const int primary = result & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool isUnreadable(int result) {
    // SQLITE_ERROR stands for a missing table or column, among others.
    const int primary = result & 0xff;
    return primary == SQLITE_ERROR || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace engine::storeTrouble
