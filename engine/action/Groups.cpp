/*
 * Combines actions into sequences, parallel groups and repeats, which are motions themselves and
 * so can be nested. Each hands the tick's time to its children and returns what they leave over,
 * so that a chain loses no time between its steps. After a child has advanced, the group asks the
 * runner whether a callback has stopped the whole action, and if so touches no further child.
 */
#include <algorithm>

#include "engine/action/ActionRunner.h"
#include "engine/action/Actions.h"

namespace engine {
namespace {

class Sequence final : public Motion {
public:
    explicit Sequence(std::vector<Action> steps) : m_steps(std::move(steps)) {}

    void start(Node& node) override { startStep(node, 0); }

    float advance(Node& node, float seconds) override {
        while (m_index < m_steps.size()) {
            // With a tick of 0.016, a step that needs another 0.01 leaves 0.006, which the next
            // step gets within the same tick.
            seconds = m_steps[m_index]->advance(node, seconds);
            // After an interruption the entry is already marked as ended, so this result does not
            // keep it going.
            if (seconds < 0 || actionRunner().isInterrupted()) return kGoesOn;
            // A step starts when the one before has ended, and so reads the values which that one
            // left on the node.
            startStep(node, m_index + 1);
        }
        return seconds;
    }

private:
    void startStep(Node& node, std::size_t index) {
        m_index = index;
        if (index < m_steps.size()) m_steps[index]->start(node);
    }

    std::vector<Action> m_steps;
    std::size_t m_index = 0;
};

class Together final : public Motion {
public:
    explicit Together(std::vector<Action> parts)
        : m_parts(std::move(parts)), m_ended(m_parts.size()) {}

    void start(Node& node) override {
        // Cleared on each start, so that the group can run again inside a repeat.
        m_ended.assign(m_parts.size(), false);
        for (const Action& part : m_parts) part->start(node);
    }

    float advance(Node& node, float seconds) override {
        float leftOver = seconds;
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            if (m_ended[i]) continue;
            const float rest = m_parts[i]->advance(node, seconds);
            if (actionRunner().isInterrupted()) return kGoesOn;
            m_ended[i] = rest >= 0;
            // The longest part decides: rests of 0.01 and 0.004 leave 0.004, and a part that goes
            // on makes the result negative, so the group goes on too.
            leftOver = std::min(leftOver, rest);
        }
        return leftOver;
    }

private:
    std::vector<Action> m_parts;
    std::vector<bool> m_ended;
};

class Repeat final : public Motion {
public:
    static constexpr int kEndless = -1;

    Repeat(int times, Action action) : m_times(times), m_action(std::move(action)) {}

    void start(Node& node) override {
        m_rounds = 0;
        m_action->start(node);
    }

    float advance(Node& node, float seconds) override {
        // Rounds count up from 0 and never meet `kEndless`. With `m_times` at 0 the loop is
        // skipped and all the time is left over.
        while (m_rounds != m_times) {
            const float rest = m_action->advance(node, seconds);
            if (rest < 0 || actionRunner().isInterrupted()) return kGoesOn;
            ++m_rounds;
            m_action->start(node);
            // An endless action that takes no time gets one round a tick.
            if (m_times == kEndless && rest >= seconds) return kGoesOn;
            seconds = rest;
        }
        return seconds;
    }

private:
    std::int64_t m_times;
    std::int64_t m_rounds = 0;
    Action m_action;
};

}  // namespace

Action sequence(std::vector<Action> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Action together(std::vector<Action> actions) {
    return std::make_unique<Together>(std::move(actions));
}

Action repeat(int times, Action action) {
    // Negative counts become 0; otherwise -1 would be taken for `kEndless`.
    return std::make_unique<Repeat>(std::max(times, 0), std::move(action));
}

Action forever(Action action) {
    return std::make_unique<Repeat>(Repeat::kEndless, std::move(action));
}

}  // namespace engine
