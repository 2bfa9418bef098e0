#pragma once

#include <optional>
#include <string>

/// Files by name. A relative name is looked for in the assets folder, then in each search path.
namespace engine::files {

void setAssetsFolder(const std::string& folder);
/// Appends a folder, absolute or relative to the assets folder, unless it is there already.
void addSearchPath(const std::string& folder);

/// Where the player's data is kept, with a trailing "/".
std::string writableFolder();
void setWritableFolder(const std::string& folder);

/// Empty when there is no such file.
std::string fullPath(const std::string& name);
bool exists(const std::string& name);
/// The whole file; nothing, and no warning, when it cannot be read.
std::optional<std::string> read(const std::string& name);
/// Like `read`, without a leading UTF-8 byte-order mark.
std::optional<std::string> readText(const std::string& name);

// These take full paths.
bool folderExists(const std::string& path);
/// With its missing parents.
bool createFolder(const std::string& path);
bool removeFile(const std::string& path);
/// With everything in it.
bool removeFolder(const std::string& path);

}  // namespace engine::files
