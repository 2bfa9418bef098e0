#pragma once

#include <functional>

#include <sys/types.h>

namespace test {

/// Stands for another program: runs `start` in a child process, which then holds whatever it
/// took, such as the lock of a file, until this goes.
class OtherProcess {
public:
    explicit OtherProcess(const std::function<void()>& start);
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;
    ~OtherProcess();

private:
    pid_t m_child = -1;
    int m_release = -1;
};

}  // namespace test
