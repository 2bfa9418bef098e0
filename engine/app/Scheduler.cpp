/*
 * Keeps a list of timers and, on each tick, moves the live ones on by the elapsed seconds and runs
 * their steps as often as is due. Steps may schedule or unschedule timers while the list is being
 * walked, so ending a timer only marks it, and marked ones are swept out after the walk.
 */
#include "engine/app/Scheduler.h"

#include <string>

#include "engine/base/Sweep.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace engine {

struct Scheduler::Timer {
    const void* owner;
    std::string key;
    Node* gate;
    Timing timing;
    /// Shared, so that a step survives being replaced while it runs.
    std::shared_ptr<Step> step;
    double untilNextRun;
    bool ended = false;

    bool isLive() const { return !ended && (!gate || gate->isRunning()); }

    void advance(float seconds) {
        untilNextRun -= seconds;
        // With an interval of 0.5 and 0.2 left, advancing by 1.3 runs the step three times with
        // 0.5 each and leaves 0.4. Liveness is checked before each run, as a step may end its own
        // timer or stop the gate.
        while (isLive() && untilNextRun <= kTimeTolerance) {
            if (timing.interval <= 0) {
                // No debt builds up, which an interval given later would fire off in one burst.
                untilNextRun = 0;
                return fire(seconds);
            }
            untilNextRun += timing.interval;
            fire(timing.interval);
        }
    }

    void fire(float seconds) {
        // Set before the step runs, so that a last run can schedule the same owner and key again:
        // `find` passes over ended timers and a new one is added.
        ended = timing.repeats == 0;
        if (timing.repeats > 0) --timing.repeats;
        const Ref<Node> keepGate = gate;
        const std::shared_ptr<Step> keepStep = step;
        (*keepStep)(seconds);
    }
};

void Scheduler::schedule(const void* owner, std::string_view key, Timing timing, Step step,
                         Node* gate) {
    auto shared = std::make_shared<Step>(std::move(step));
    if (Timer* timer = find(owner, key)) {
        timer->timing = timing;
        // The time left stays as it was, so a new delay has no effect here.
        timer->step.swap(shared);
        return;
    }
    const float wait = timing.delay > 0 ? timing.delay : timing.interval;
    m_timers.push_back(std::make_shared<Timer>(
        Timer{owner, std::string(key), gate, timing, std::move(shared), wait}));
}

void Scheduler::scheduleOnce(const void* owner, std::string_view key, float delay,
                             std::function<void()> step, Node* gate) {
    const auto run = [step = std::move(step)](float) { step(); };
    // With no delay in the timing, the interval serves as the first wait: 2 gives one run after 2
    // seconds.
    schedule(owner, key, {.interval = delay, .repeats = 0}, run, gate);
}

void Scheduler::unschedule(const void* owner, std::string_view key) {
    if (Timer* timer = find(owner, key)) timer->ended = true;
}

void Scheduler::unscheduleAll(const void* owner) {
    for (const auto& timer : m_timers) {
        if (timer->owner == owner) timer->ended = true;
    }
}

bool Scheduler::isScheduled(const void* owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::tick(float seconds) {
    // Timers that a step adds lie beyond `count` and start with the next tick. By index, since such
    // an addition moves the timers.
    // NOLINTNEXTLINE(*-loop-convert)
    for (std::size_t i = 0, count = m_timers.size(); i < count; ++i) {
        Timer& timer = *m_timers[i];
        if (timer.isLive()) timer.advance(seconds);
    }
    sweepEnded(m_timers);
}

Scheduler::Timer* Scheduler::find(const void* owner, std::string_view key) const {
    for (const auto& timer : m_timers) {
        if (!timer->ended && timer->owner == owner && timer->key == key) return timer.get();
    }
    return nullptr;
}

Scheduler& scheduler() {
    static auto* instance = new Scheduler;
    return *instance;
}

}  // namespace engine
