/*
 * Forks a child that runs a function and then blocks on a pipe. One pipe tells the constructor
 * that the function is done, the other lets the destructor release the child before waiting for
 * its exit.
 */
#include "tests/support/OtherProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace test {

OtherProcess::OtherProcess(const std::function<void()>& start) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    std::fflush(nullptr);
    m_child = fork();
    if (m_child == 0) {
        // While the child held this end itself, its read below would never see the pipe close.
        close(release[1]);
        start();
        char signal = 0;
        write(ready[1], &signal, 1);
        // Returns when the parent closes its end, or ends.
        read(release[0], &signal, 1);
        _exit(0);
    }
    char signal = 0;
    // Leaves the child as the only writer, so that the read also returns if it dies early.
    close(ready[1]);
    if (m_child > 0) read(ready[0], &signal, 1);
    m_release = release[1];
    for (const int end : {ready[0], release[0]}) close(end);
}

OtherProcess::~OtherProcess() {
    close(m_release);
    if (m_child > 0) waitpid(m_child, nullptr, 0);
}

}  // namespace test
