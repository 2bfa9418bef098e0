/*
 * Formats printf-style messages, escapes them and sends them to standard error and to a listener.
 * The public functions turn their arguments into a string and pass it to `write`. One lock guards
 * the verbosity, the warnings seen so far and the listener.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct LogState {
    // Recursive, so that a listener, which is called under the lock, can itself log or ask for the
    // warning count.
    std::recursive_mutex mutex;
    bool verbose = false;
    std::set<std::string> warnings;
    std::function<void(log::Level, const std::string&)> listener;
};

LogState& state() {
    // Never destroyed, so that destructors of static objects can still log.
    static auto* instance = new LogState;
    return *instance;
}

std::string formatList(const char* pattern, va_list arguments) {
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // second pass.
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    // A failed format gives an empty string, as an empty one does.
    if (length <= 0) return {};

    std::string text(length, '\0');
    // The extra byte is for the terminator, which falls on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

/// Text from a file or another program may hold what a terminal takes for a command, so every line
/// is shown with its control characters and malformed bytes escaped.
void write(log::Level level, const std::string& text) {
    const std::string line = printable(text);
    LogState& shared = state();
    const std::lock_guard lock(shared.mutex);
    const bool isWarning = level == log::Level::Warning;
    // A repeated warning stops here and reaches neither standard error nor the listener. Texts are
    // compared after escaping.
    if (isWarning && !shared.warnings.insert(line).second) return;
    if (level != log::Level::Debug || shared.verbose) {
        std::fprintf(stderr, "%s%s\n", isWarning ? "warning: " : "", line.c_str());
    }
    // Debug lines get here even when they are not printed.
    if (shared.listener) shared.listener(level, line);
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log::debug(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(Level::Debug, formatList(pattern, arguments));
    va_end(arguments);
}

void log::info(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(Level::Info, formatList(pattern, arguments));
    va_end(arguments);
}

void log::warning(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(Level::Warning, formatList(pattern, arguments));
    va_end(arguments);
}

void log::setVerbose(bool verbose) {
    const std::lock_guard lock(state().mutex);
    state().verbose = verbose;
}

bool log::isVerbose() {
    const std::lock_guard lock(state().mutex);
    return state().verbose;
}

int log::warningCount() {
    const std::lock_guard lock(state().mutex);
    return static_cast<int>(state().warnings.size());
}

void log::setListener(std::function<void(Level, const std::string&)> listener) {
    const std::lock_guard lock(state().mutex);
    state().listener = std::move(listener);
}

}  // namespace engine
