/*
 * Records what is logged and fails a test that leaves a warning untaken. watchLog installs two
 * listeners: one on the log, which fills the record and runs the watchers' actions, and one on the
 * test framework, which checks for warnings as each test ends. Log lines may come from other
 * threads, so one mutex guards the whole record.
 */
#include "tests/support/Warnings.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/base/Log.h"

namespace test {
namespace {

struct Record {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::pair<std::string, std::function<void()>>> watchers;
};

Record& record() {
    // Never deleted, so that a line logged while the process exits still finds it.
    static auto* instance = new Record;
    return *instance;
}

class WarningCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { expectNoWarnings(); }
};

}  // namespace

void watchLog() {
    engine::log::setListener([](engine::log::Level level, const std::string& line) {
        std::vector<std::function<void()>> actions;
        {
            const std::lock_guard lock(record().mutex);
            record().lines.push_back(line);
            if (level == engine::log::Level::Warning) record().warnings.push_back(line);
            for (const auto& [text, action] : record().watchers) {
                // Copied, so that an action may add a watcher without disturbing the ones about to
                // run.
                if (line.find(text) != std::string::npos) actions.push_back(action);
            }
        }
        // Outside the lock, since an action may log.
        for (const auto& action : actions) action();
    });
    // The list of listeners takes ownership.
    testing::UnitTest::GetInstance()->listeners().Append(new WarningCheck);
}

int takeWarnings(const std::string& text) {
    const std::lock_guard lock(record().mutex);
    const auto matches = [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    };
    // Warnings that do not match stay and still fail the test.
    return static_cast<int>(std::erase_if(record().warnings, matches));
}

void expectNoWarnings() {
    const std::lock_guard lock(record().mutex);
    for (const std::string& line : record().warnings) ADD_FAILURE() << "warning: " << line;
    // Each warning is reported once, not again by the next check.
    record().warnings.clear();
}

std::vector<std::string> loggedLines(const std::string& text) {
    const std::lock_guard lock(record().mutex);
    std::vector<std::string> found;
    // Finding a line does not use it up: a warning seen here must still be taken.
    for (const std::string& line : record().lines) {
        if (line.find(text) != std::string::npos) found.push_back(line);
    }
    return found;
}

void whenLogged(const std::string& text, std::function<void()> action) {
    const std::lock_guard lock(record().mutex);
    // Stays for the rest of the process, and lines logged earlier do not set it off.
    record().watchers.emplace_back(text, std::move(action));
}

}  // namespace test
