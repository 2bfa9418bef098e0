#pragma once

#include <functional>
#include <string>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// The log, which goes to standard error. Any thread may write to it. A line's control characters
/// and malformed UTF-8 are written as \xNN, also to the listener.
namespace log {

enum class Level { Debug, Info, Warning };

/// Detail for developers; printed only while the log is verbose.
[[gnu::format(printf, 1, 2)]] void debug(const char* pattern, ...);
/// Something that the player or a developer may want to know.
[[gnu::format(printf, 1, 2)]] void info(const char* pattern, ...);
/// Something missing or damaged. The same text is reported only once.
[[gnu::format(printf, 1, 2)]] void warning(const char* pattern, ...);

void setVerbose(bool verbose);
bool isVerbose();
int warningCount();

/// Also hands every line, of whatever level, to `listener`.
void setListener(std::function<void(Level, const std::string&)> listener);

}  // namespace log
}  // namespace engine
