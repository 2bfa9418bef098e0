#pragma once

#include <optional>
#include <string>

/// What the player is told of a store that cannot be read or written, and the setting aside of one
/// that cannot be read.
namespace engine::storeTrouble {

enum class Trouble { Unreadable, InUse, Unwritable };

/// The trouble of one store, as the player is to be told of it in the game's language.
struct Notice {
    Trouble trouble = Trouble::Unwritable;
    /// What the store holds, as the string tables name it: "progress", "event_progress".
    std::string contents;
    /// The file that the text names: where a store that could not be read was kept, or the one
    /// that another program uses.
    std::string file;

    /// The key of the text in the string tables, as "store_progress_unreadable"; its "%s" stands
    /// for `file`.
    std::string key() const;
    /// The trouble in English, for the log.
    std::string describe() const;
    bool operator==(const Notice&) const = default;
};

/// Moves a database that cannot be read, with its side files, to the first unused name beside it,
/// so that it is never written over. Returns what the player is told; nothing, after a warning,
/// when it could not be moved.
std::optional<Notice> setAside(const std::string& path, const std::string& contents);

/// What the player is told of a store that cannot be written.
Notice unwritable(const std::string& path, const std::string& contents, bool isInUse);

/// Whether SQLite's result means that another connection holds the file.
bool isInUse(int result);
/// Whether SQLite's result means that the file holds other bytes or other tables than it should.
bool isUnreadable(int result);

}  // namespace engine::storeTrouble
