#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/Host.h"
#include "engine/scene/Node.h"

namespace drive {

struct Options : desktop::Options {
    std::uint32_t seed = 1;
    /// Where the virtual calendar starts.
    std::time_t now = std::time(nullptr);
    bool recordsSound = false;
};

/// Reads a local time such as "2024-02-29T10:00:00".
std::optional<std::time_t> parseLocalTime(const std::string& text);

/// A node's class, without its namespace.
std::string className(const engine::Node& node);

/// Runs the real game without a display, on a virtual clock that moves only with `frames`.
/// Touches and keys go through `engine::input()`.
class Driver {
public:
    /// A call of a static Java method.
    struct Call {
        /// The class's simple name, a dot and the method's name.
        std::string method;
        std::vector<std::string> arguments;
    };

    /// Null, after a line that says why, when the game cannot run.
    static std::unique_ptr<Driver> start(const Options& options);
    ~Driver();

    /// Runs ticks, letting other threads finish their work between them.
    void frames(int count);
    /// Has `frames` call this in place of the director's tick, so as to watch or time that.
    void replaceTick(std::function<void()> tick) { m_tick = std::move(tick); }
    void background() { m_host->enterBackground(); }
    void foreground() { m_host->enterForeground(); }
    /// Touches the start tile if one waits, then up to `tiles` tiles; returns how many it played.
    int autoplay(int tiles);
    /// Why the last `autoplay` played fewer tiles than it was asked for; empty when it did not.
    const std::string& autoplayStop() const { return m_autoplayStop; }

    std::string sceneName() const;
    /// The visible nodes in drawing order, the shell's included.
    std::vector<engine::Node*> visibleNodes() const;
    bool saveScreenshot(const std::string& path) const;
    /// The Java calls since the last time.
    std::vector<Call> takeCalls() { return std::exchange(m_calls, {}); }
    /// The addresses that the game asked the browser to open.
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }

    /// Interleaved stereo at the mixer's rate, from the launch on, if it was asked for.
    const std::vector<float>& recording() const { return m_recording; }
    bool saveRecording(const std::string& path) const;

private:
    explicit Driver(const Options& options);

    void recordSound();

    bool m_recordsSound;
    std::function<void()> m_tick;
    std::int64_t m_frames = 0;
    std::vector<Call> m_calls;
    std::vector<std::string> m_openedUrls;
    std::vector<float> m_recording;
    std::string m_autoplayStop;
    std::unique_ptr<desktop::Host> m_host;
};

}  // namespace drive
