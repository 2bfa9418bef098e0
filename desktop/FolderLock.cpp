#include "desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace desktop {

FolderLock::~FolderLock() {
    if (m_descriptor >= 0) close(m_descriptor);
}

bool FolderLock::lock(const std::string& folder) {
    m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be locked at all is no reason to keep the player from playing.
    return flock(m_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace desktop
