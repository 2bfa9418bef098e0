#pragma once

#include <string>

namespace desktop {

/// Keeps other processes out of a folder for as long as it lives, or its process does.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False when another process holds it.
    bool lock(const std::string& folder);

private:
    int m_descriptor = -1;
};

}  // namespace desktop
