/*
 * Wraps a number or a node as a notification payload; reading back a payload of another type gives
 * null.
 */
#include "base/LayerParam.h"

using namespace engine;

LayerParam* LayerParam::create(int value) {
    auto* param = make<LayerParam>();
    param->value = value;
    return param;
}

LayerParam* LayerParam::create(Node* node) {
    auto* param = make<LayerParam>();
    param->node = node;
    return param;
}

const LayerParam* LayerParam::from(const Object* payload) {
    return dynamic_cast<const LayerParam*>(payload);
}
