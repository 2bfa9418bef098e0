#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

/// The payload of a notification; observers read it only while they are being notified.
class LayerParam : public engine::Object {
public:
    static LayerParam* create(int value);
    static LayerParam* create(engine::Node* node);
    /// The payload that an observer was handed, or null when there is none.
    static const LayerParam* from(const engine::Object* payload);

    int value = 0;
    std::string text;
    /// Not owned.
    engine::Node* node = nullptr;
    std::function<void()> callback;
};
