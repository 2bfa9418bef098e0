#pragma once

#include <string>

/// What the player is told of a store that cannot be read or written, and the setting aside of one
/// that cannot be read. `contents` names what the store holds, as in "Your event progress".
namespace engine::storeTrouble {

/// Moves a database that cannot be read, with its side files, to the first unused name beside it,
/// so that it is never written over. Returns the sentence for the player; empty, after a warning,
/// when it could not be moved.
std::string setAside(const std::string& path, const std::string& contents);

/// The sentence for a store that cannot be written.
std::string unwritable(const std::string& path, const std::string& contents, bool isInUse);

/// Whether SQLite's result means that another connection holds the file.
bool isInUse(int result);
/// Whether SQLite's result means that the file holds other bytes or other tables than it should.
bool isUnreadable(int result);

}  // namespace engine::storeTrouble
