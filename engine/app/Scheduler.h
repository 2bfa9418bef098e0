#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// When a timer fires.
struct Timing {
    static constexpr int kForever = -1;

    /// Seconds between runs; 0 runs on every tick.
    float interval = 0;
    /// N repeats are N + 1 runs.
    int repeats = kForever;
    /// Seconds until the first run; 0 waits one interval.
    float delay = 0;
};

/// Runs timers on the engine thread. A timer is named by its owner and a key; scheduling a
/// running timer again gives it the new step and interval and keeps its place in time.
class Scheduler {
public:
    /// Receives the seconds that it stands for.
    using Step = std::function<void(float)>;

    /// A `gate` holds the timer back while that node is not running.
    void schedule(const void* owner, std::string_view key, Timing timing, Step step,
                  Node* gate = nullptr);
    void scheduleOnce(const void* owner, std::string_view key, float delay,
                      std::function<void()> step, Node* gate = nullptr);
    void unschedule(const void* owner, std::string_view key);
    void unscheduleAll(const void* owner);
    bool isScheduled(const void* owner, std::string_view key) const;

    void tick(float seconds);

private:
    struct Timer;

    Timer* find(const void* owner, std::string_view key) const;

    std::vector<std::shared_ptr<Timer>> m_timers;
};

Scheduler& scheduler();

}  // namespace engine
