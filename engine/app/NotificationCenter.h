#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

/// Named messages between parts that do not know each other. An owner observes a name at most
/// once; a node's observers end with the node.
class NotificationCenter {
public:
    using Handler = std::function<void(Object* payload)>;

    void observe(const void* owner, std::string_view name, Handler handler);
    void removeObserver(const void* owner, std::string_view name);
    void removeObservers(const void* owner);

    /// Calls, in order of arrival, those who observed the name when the call began.
    void post(std::string_view name, Object* payload = nullptr);

private:
    struct Observer;

    std::vector<std::shared_ptr<Observer>> m_observers;
};

NotificationCenter& notifications();

}  // namespace engine
