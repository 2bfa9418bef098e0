/*
 * Finds and reads files by name, and creates or removes files and folders by path. Names are
 * looked up in the assets folder first and then in the search paths, in the order they were added.
 * One mutex guards the folder settings; it is not recursive, so a function that holds it must not
 * call another that locks it.
 */
#include "engine/storage/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// Guarded and never destroyed, because sounds are read on other threads.
struct Folders {
    std::mutex mutex;
    fs::path assets;
    std::vector<fs::path> searched;
    std::string writable = "./";
};

Folders& folders() {
    static auto* instance = new Folders;
    return *instance;
}

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

fs::path absolute(const std::string& path) {
    std::error_code error;
    // The error code keeps a failure from throwing.
    return fs::absolute(path, error).lexically_normal();
}

}  // namespace

void setAssetsFolder(const std::string& folder) {
    const std::lock_guard lock(folders().mutex);
    folders().assets = absolute(folder);
    // The search paths were built on the previous assets folder, so they must be added again after
    // this call.
    folders().searched.clear();
}

void addSearchPath(const std::string& folder) {
    const std::lock_guard lock(folders().mutex);
    const fs::path path = folders().assets / folder;
    if (std::ranges::count(folders().searched, path) == 0) folders().searched.push_back(path);
}

std::string writableFolder() {
    const std::lock_guard lock(folders().mutex);
    return folders().writable;
}

void setWritableFolder(const std::string& folder) {
    const std::lock_guard lock(folders().mutex);
    // Appending an empty name leaves a trailing separator, so that a file name can be appended
    // directly.
    folders().writable = absolute(folder) / "";
}

std::string fullPath(const std::string& name) {
    const std::lock_guard lock(folders().mutex);
    // An absolute name replaces the folder when joined, so a full path is found as it stands.
    if (const fs::path path = folders().assets / name; isFile(path)) return path.lexically_normal();
    for (const fs::path& folder : folders().searched) {
        if (const fs::path path = folder / name; isFile(path)) return path.lexically_normal();
    }
    return {};
}

bool exists(const std::string& name) {
    return !fullPath(name).empty();
}

std::optional<std::string> read(const std::string& name) {
    // Opened at its end, so that tellg gives the size. It gives -1 if the file did not open, while
    // an empty file yields an empty string.
    std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(size, '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::optional<std::string> readText(const std::string& name) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::optional<std::string> text = read(name);
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

bool folderExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Checked afterwards because create_directories returns false for a folder that already
    // exists.
    return folderExists(path);
}

bool removeFile(const std::string& path) {
    std::error_code error;
    // Without the isFile check, remove would delete an empty folder too.
    return isFile(path) && fs::remove(path, error);
}

bool removeFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    // A folder that does not exist is no error and counts as removed.
    return !error;
}

}  // namespace engine::files
