/*
 * Builds node trees and timeline actions from parsed layouts, which both take from one cache.
 * Loading a tree brings in the listed sheets, then goes down from the root: each node is made by
 * its type, configured and sized before its children are built, because their relative places and
 * sizes are measured against it. The nodes are new at each load; only the definitions are shared,
 * and they are not changed.
 */
#include "engine/ui/LayoutFile.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/Files.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutDefinition.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace engine::layout {
namespace {

constexpr const char* kTextFont = "fonts/bmfont.fnt";

/// A file is parsed once and kept for the whole run.
const Definition* definitionOf(const std::string& path) {
    // The pointers handed out stay good as the map grows, since an unordered_map does not move its
    // elements and nothing here erases them.
    static std::unordered_map<std::string, Definition> parsed;
    const std::string fullPath = files::fullPath(path);
    if (const auto found = parsed.find(fullPath); found != parsed.end()) return &found->second;

    auto definition = parse(files::readText(path).value_or(""));
    // Only a sound layout is stored, so a damaged file is read again, and warned about again, at
    // the next request.
    if (definition) return &(parsed[fullPath] = std::move(*definition));
    log::warning("The layout %s is missing or damaged", path.c_str());
    return nullptr;
}

// The frame wins if a file is named as well. With neither, the result is null and no warning is
// given.
SpriteFrame* pictureOf(const NodeDefinition& definition) {
    if (!definition.frame.empty()) return loadPicture(definition.frame, TextureKind::Frame);
    return definition.file.empty() ? nullptr : loadPicture(definition.file, TextureKind::File);
}

Node* makeImage(const NodeDefinition& definition) {
    auto* image = make<ImageView>();
    // Insets go in before the picture, so that the sprite is made once as a nine-slice one. In the
    // other order a plain sprite would be built first and thrown away.
    if (definition.insets) image->setCapInsets(*definition.insets);
    image->setPicture(pictureOf(definition));
    return image;
}

Node* makeText(const NodeDefinition& definition) {
    auto* label = Label::withBitmapFont(definition.text, kTextFont, definition.fontSize);
    label->setAlignment(HAlign::Center, VAlign::Center);
    return make<Text>(label);
}

Node* makeBar(const NodeDefinition& definition) {
    auto* bar = make<LoadingBar>(pictureOf(definition));
    bar->setPercent(definition.percent);
    return bar;
}

Node* makeNode(const NodeDefinition& definition) {
    switch (definition.type) {
        case NodeType::Sprite: return make<Sprite>(pictureOf(definition));
        case NodeType::Image: return makeImage(definition);
        case NodeType::Text: return makeText(definition);
        case NodeType::Bar: return makeBar(definition);
        case NodeType::Panel: return make<Panel>();
        case NodeType::Node: break;
    }
    return make<Node>();
}

// Nothing if neither key is given, which leaves a node the size it has by itself, such as that of
// its picture. If one is given, the other adds nothing.
std::optional<Size> sizeOf(const NodeDefinition& definition, Size parentSize) {
    if (!definition.size && !definition.relativeSize) return std::nullopt;
    const Vec2 sides =
        definition.size.value_or(Vec2{}) + parentSize.at(definition.relativeSize.value_or(Vec2{}));
    return Size{sides.x, sides.y};
}

void configure(Node& node, const NodeDefinition& definition, Size parentSize) {
    node.setName(definition.name);
    node.setZOrder(definition.z);
    node.setPosition(definition.position + parentSize.at(definition.relativePosition));
    if (definition.anchor) node.setAnchorPoint(*definition.anchor);
    node.setScale(definition.scale);
    node.setRotation(definition.rotation);
    node.setVisible(definition.visible);
    node.setOpacity(definition.opacity);
    node.setColor(definition.color);
    node.setClipsChildren(definition.clips);
    // Only widgets can be touched; for other types the key has no effect.
    if (auto* widget = dynamic_cast<Widget*>(&node)) widget->setTouchEnabled(definition.touchable);
}

// `fittedSize` reaches the root alone and counts only if the definition gives a size. Its effect
// still spreads: children are measured against `node->size()`, so a root of 960 by 640 fitted to
// 1136 by 640 places them in the wider area. The size must therefore be set before the loop. The
// recursion is as deep as the layout, which the parser limits.
Node* build(const NodeDefinition& definition, Size parentSize, std::optional<Size> fittedSize) {
    Node* node = makeNode(definition);
    configure(*node, definition, parentSize);
    if (const auto size = sizeOf(definition, parentSize)) node->setSize(fittedSize.value_or(*size));
    for (const NodeDefinition& child : definition.children) {
        node->addChild(build(child, node->size(), std::nullopt));
    }
    return node;
}

Node* loadRoot(const std::string& path, std::optional<Size> fittedSize) {
    const Definition* definition = definitionOf(path);
    if (!definition) return nullptr;
    // Sheets come before the nodes, which look up their frames by name. This runs at each load,
    // also when the definition comes from the cache.
    for (const std::string& sheet : definition->sheets) spriteFrames().loadSheet(sheet);
    return build(definition->root, {}, fittedSize);
}

}  // namespace

Node* load(const std::string& path) {
    return loadRoot(path, std::nullopt);
}

Node* loadFitted(const std::string& path, Size size) {
    return loadRoot(path, size);
}

Action timeline(const std::string& path, const std::string& name, bool loop,
                std::function<void()> onLastFrame) {
    const Definition* definition = definitionOf(path);
    if (!definition) return nullptr;
    const auto found = definition->timelines.find(name);
    if (found != definition->timelines.end()) {
        // The timeline belongs to the cached definition, so it stays in place after this call
        // returns.
        return play(found->second, loop, std::move(onLastFrame));
    }
    log::warning("The layout %s has no timeline %s", path.c_str(), name.c_str());
    return nullptr;
}

}  // namespace engine::layout
