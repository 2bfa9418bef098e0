#pragma once

#include <memory>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// Advances the actions of all running nodes, in the order in which they were started.
class ActionRunner {
public:
    void add(Node& node, Action action, int tag);
    void stop(const Node& node, int tag);
    void stopAll(const Node& node);
    bool hasActions(const Node& node) const;

    void tick(float seconds);

    /// Whether the action being advanced was just stopped by one of its own callbacks.
    bool isInterrupted() const { return m_current && m_current->ended; }

private:
    struct Entry {
        Node* node;
        Action action;
        int tag;
        bool started = false;
        bool ended = false;
    };

    void advance(Entry& entry, float seconds);

    std::vector<std::unique_ptr<Entry>> m_entries;
    const Entry* m_current = nullptr;
};

ActionRunner& actionRunner();

}  // namespace engine
