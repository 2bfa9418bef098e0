/*
 * Keeps the actions of all nodes in one list and advances them once a tick. Stopping an action
 * only marks its entry as ended, and the sweep after the loop deals with marked entries, so
 * callbacks can stop and add actions while the loop runs.
 */
#include "engine/action/ActionRunner.h"

#include "engine/base/Sweep.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::add(Node& node, Action action, int tag) {
    m_entries.push_back(std::make_unique<Entry>(Entry{&node, std::move(action), tag}));
}

void ActionRunner::stop(const Node& node, int tag) {
    for (const auto& entry : m_entries) {
        if (entry->node == &node && entry->tag == tag) entry->ended = true;
    }
}

void ActionRunner::stopAll(const Node& node) {
    for (const auto& entry : m_entries) {
        if (entry->node == &node) entry->ended = true;
    }
}

bool ActionRunner::hasActions(const Node& node) const {
    // An entry that is marked but not yet swept no longer counts.
    return std::ranges::any_of(
        m_entries, [&](const auto& entry) { return entry->node == &node && !entry->ended; });
}

void ActionRunner::tick(float seconds) {
    // Actions that a callback adds lie beyond `count` and start with the next tick. By index, since
    // such an addition moves the entries.
    // NOLINTNEXTLINE(*-loop-convert)
    for (std::size_t i = 0, count = m_entries.size(); i < count; ++i) {
        // The entry lives on the heap, so this reference holds even when a callback makes the
        // vector grow.
        Entry& entry = *m_entries[i];
        // The actions of a node that is not running wait, and go on where they were.
        if (!entry.ended && entry.node->isRunning()) advance(entry, seconds);
    }
    sweepEnded(m_entries);
}

void ActionRunner::advance(Entry& entry, float seconds) {
    // Keeps the node alive until the end of this call, even if the action removes it from its
    // parent.
    const Ref<Node> node = entry.node;
    m_current = &entry;
    // Starting is left to the first advance, so starting values are read then and not in `add`.
    if (!std::exchange(entry.started, true)) entry.action->start(*node);
    if (entry.action->advance(*node, seconds) >= 0) entry.ended = true;
    m_current = nullptr;
}

ActionRunner& actionRunner() {
    static auto* instance = new ActionRunner;
    return *instance;
}

}  // namespace engine
