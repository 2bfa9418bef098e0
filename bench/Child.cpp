/*
 * Runs another program to its end and turns what it printed into Readings. succeeds() spawns the
 * process with its output and its log sent to files, and tryToRun() then reads one of them: the
 * log after a failure, the output after a success. run() ends this process when there is nothing
 * to return, so callers of runProbe() and runFloor() get readings or do not come back.
 */
#include "bench/Child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace bench {
namespace {

bool succeeds(std::vector<std::string> command, const std::string& output, const std::string& log) {
    // The pointers lead into the strings of `command`, which is this function's own copy and so
    // outlives the spawn. The list ends with a null pointer, as exec demands.
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    constexpr int kFlags = O_WRONLY | O_CREAT;
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, output.c_str(), kFlags, 0600);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, log.c_str(), kFlags, 0600);
    pid_t child = 0;
    // The -1 stands when the spawn itself fails. After waitpid(), 0 means a normal exit with code
    // 0, so a signal or any other code counts as failure.
    int status = -1;
    if (posix_spawn(&child, words[0], &streams, nullptr, words.data(), environ) == 0) {
        waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&streams);
    return status == 0;
}

/// Nothing, after showing its log, when the process fails.
std::optional<Readings> tryToRun(const std::string& program, const std::string& probe) {
    const test::TemporaryFolder folder;
    // Read before the spawn, so that the process's creation and loading count towards its launch.
    const double startedAt = nowInMs();
    if (!succeeds({program, "--probe", probe, folder.path()}, folder.path("output"),
                  folder.path("log"))) {
        std::cerr << engine::files::read(folder.path("log")).value_or("");
        return std::nullopt;
    }
    Readings readings = parseReadings(engine::files::read(folder.path("output")).value_or(""));
    readings["started_at_ms"] = startedAt;
    return readings;
}

Readings run(const std::string& program, const std::string& probe) {
    const auto readings = tryToRun(program, probe);
    if (!readings) giveUp("the probe \"" + probe + "\" has failed");
    return *readings;
}

}  // namespace

std::filesystem::path ownProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

Readings runProbe(const std::string& name) {
    return run(ownProgram(), name);
}

Readings runFloor() {
    // concat() adds no separator, so build/bin/x becomes build/bin/x-floor. The floor's main()
    // takes no arguments; "floor" serves the message of a failure.
    return run(ownProgram().concat("-floor"), "floor");
}

}  // namespace bench
