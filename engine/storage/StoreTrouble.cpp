/*
 * Sorts SQLite's result codes, moves an unreadable database out of the way and words the notices
 * for the player and the log. `setAside` gets a free name from `unusedPathBeside` and renames the
 * database and its side files one by one. `isUnreadable` and `isInUse` serve `SettingsFile::load`,
 * whose status leads `Settings` to `setAside` or `unwritable`.
 */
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

// Looks at a link itself, so one whose target is gone still counts as present.
bool isPresent(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// For "a.db" this tries "a.db.unreadable-1", then "a.db.unreadable-2" and so on. A side file alone
// also makes a name taken, as a rename could replace it.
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

std::string Notice::key() const {
    switch (trouble) {
        case Trouble::Unreadable: return "store_" + contents + "_unreadable";
        case Trouble::InUse: return "store_" + contents + "_in_use";
        case Trouble::Unwritable: break;
    }
    return "store_" + contents + "_unwritable";
}

std::string Notice::describe() const {
    switch (trouble) {
        case Trouble::Unreadable: return "could not be read, and was kept as " + file;
        case Trouble::InUse: return "cannot be saved while another program uses " + file;
        case Trouble::Unwritable: break;
    }
    return "cannot be saved; the disk may be full or write-protected";
}

std::optional<Notice> setAside(const std::string& path, const std::string& contents) {
    const std::string target = unusedPathBeside(path);
    for (const char* suffix : kFileSuffixes) {
        std::error_code error;
        // An absent side file is passed over with `error` still clear. When one cannot be moved,
        // those before it stay under the new name.
        if (isPresent(path + suffix)) fs::rename(path + suffix, target + suffix, error);
        if (error) {
            log::warning("%s cannot be set aside: %s", (path + suffix).c_str(),
                         error.message().c_str());
            return std::nullopt;
        }
    }
    return Notice{Trouble::Unreadable, contents, fileName(target)};
}

Notice unwritable(const std::string& path, const std::string& contents, bool isInUse) {
    if (isInUse) return {Trouble::InUse, contents, fileName(path)};
    return {Trouble::Unwritable, contents, {}};
}

// The extended code 261 is 256 + 5, and so counts as SQLITE_BUSY, which is 5.
bool isInUse(int result) {
    // The extended codes keep the primary one in their low byte.
    const int primary = result & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A full disk or a failed read is not among these, so it does not get a file set aside.
bool isUnreadable(int result) {
    // SQLITE_ERROR stands for a missing table or column, among others.
    const int primary = result & 0xff;
    return primary == SQLITE_ERROR || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace engine::storeTrouble
