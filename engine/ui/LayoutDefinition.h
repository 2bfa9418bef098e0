#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/ui/Timeline.h"

namespace engine::layout {

enum class NodeType { Node, Sprite, Image, Text, Bar, Panel };

/// One node of a layout file; docs/assets.md explains the keys.
struct NodeDefinition {
    NodeType type = NodeType::Node;
    std::string name;
    int z = 0;
    bool visible = true;
    std::uint8_t opacity = 255;
    Color color;
    float rotation = 0;
    std::optional<Vec2> anchor;
    Vec2 position;
    Vec2 relativePosition;
    std::optional<Vec2> size;
    std::optional<Vec2> relativeSize;
    float scale = 1;
    std::string frame;
    std::string file;
    std::optional<Rect> insets;
    bool touchable = false;
    bool clips = false;
    std::string text;
    float fontSize = 0;
    float percent = 100;
    std::vector<NodeDefinition> children;
};

/// A layout file in parsed form.
struct Definition {
    std::vector<std::string> sheets;
    NodeDefinition root;
    std::map<std::string, Timeline> timelines;
};

/// Nothing for a text that is not JSON, holds a value of the wrong type, or is nested too deeply.
std::optional<Definition> parse(const std::string& json);

}  // namespace engine::layout
