/*
 * Lets the process kill itself after a set time or a set number of file changes. A POSIX timer
 * delivers the timed kill; for the other, inotify raises SIGIO when the folder changes, and the
 * handler counts down to the SIGKILL.
 */
#include "tests/stress/Killer.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include "tests/stress/Stress.h"

namespace stress {
namespace {

int g_changes = -1;
std::atomic<int> g_writesLeft;

void onChange(int) {
    // Left unread, the next change would be merged with this one and send no signal.
    char events[4096];
    if (read(g_changes, events, sizeof events) > 0 && --g_writesLeft <= 0) raise(SIGKILL);
}

}  // namespace

void killAfterMicroseconds(int microseconds) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    // The extra nanosecond keeps the time from being zero, which would disarm the timer. 200000
    // becomes 200000001 nanoseconds.
    const itimerspec when{.it_value = {microseconds / 1000000, microseconds % 1000000 * 1000 + 1}};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) || timer_settime(timer, 0, &when, nullptr)) {
        fail("the timer cannot be set");
    }
}

void killAfterWrites(const std::string& folder, int count) {
    g_writesLeft = count;
    g_changes = inotify_init1(IN_NONBLOCK);
    std::signal(SIGIO, onChange);
    // The signal must interrupt the thread that writes, not whichever thread is free.
    const f_owner_ex thisThread{F_OWNER_TID, gettid()};
    if (fcntl(g_changes, F_SETFL, O_NONBLOCK | O_ASYNC) ||
        fcntl(g_changes, F_SETOWN_EX, &thisThread) ||
        inotify_add_watch(g_changes, folder.c_str(),
                          IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_TO) < 0) {
        fail("the data folder cannot be watched");
    }
}

}  // namespace stress
