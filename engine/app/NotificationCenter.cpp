/*
 * Passes named messages to the handlers that observe them, and lets those handlers observe, remove
 * or post while a message is on its way. Removing marks an observer as ended before the sweep, and
 * `post` works on its own list and checks that mark.
 */
#include "engine/app/NotificationCenter.h"

#include <string>

#include "engine/base/Sweep.h"

namespace engine {

struct NotificationCenter::Observer {
    const void* owner;
    std::string name;
    Handler handler;
    bool ended = false;
};

void NotificationCenter::observe(const void* owner, std::string_view name, Handler handler) {
    // Replaces the owner's earlier handler for this name; the new one goes to the end of the
    // order.
    removeObserver(owner, name);
    m_observers.push_back(
        std::make_shared<Observer>(Observer{owner, std::string(name), std::move(handler)}));
}

void NotificationCenter::removeObserver(const void* owner, std::string_view name) {
    for (const auto& observer : m_observers) {
        if (observer->owner == owner && observer->name == name) observer->ended = true;
    }
    sweepEnded(m_observers);
}

void NotificationCenter::removeObservers(const void* owner) {
    for (const auto& observer : m_observers) {
        if (observer->owner == owner) observer->ended = true;
    }
    sweepEnded(m_observers);
}

void NotificationCenter::post(std::string_view name, Object* payload) {
    // Sharing ownership keeps an observer alive through the loop even if a handler removes it.
    std::vector<std::shared_ptr<Observer>> audience;
    for (const auto& observer : m_observers) {
        if (observer->name == name) audience.push_back(observer);
    }
    for (const auto& observer : audience) {
        // Skips observers that an earlier handler of the same message has removed.
        if (!observer->ended) observer->handler(payload);
    }
}

NotificationCenter& notifications() {
    static auto* instance = new NotificationCenter;
    return *instance;
}

}  // namespace engine
