/*
 * Turns JSON into a `Definition` through overloads of `read`, chosen by the type of the field to
 * be filled, so lists, optionals and nested nodes recurse under one name. The first value of the
 * wrong form makes each caller above it fail, and the half-filled layout is dropped as a whole.
 * Because of that, a `read` may leave its target changed when it fails. An absent optional key
 * keeps the field's default, and keys that are not asked for are ignored.
 */
#include "engine/ui/LayoutDefinition.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine::layout {
namespace {

using Json = rapidjson::Value;
// The array behind such a list lives only as long as the call it is written in, so it must not be
// stored.
template <class T>
using Names = std::initializer_list<std::pair<std::string_view, T>>;

// Bounds the recursion over children, which the iterative parser does not limit. The root counts
// as one level: 64 nested nodes pass, a 65th fails the layout.
constexpr int kMaxDepth = 64;
constexpr double kMaxNumber = 1e9;

/// Each `read` fills its second argument and tells whether the value had the right form.
class Reader {
public:
    bool read(const Json& json, Definition& layout) {
        return json.IsObject() && required(json, "root", layout.root) &&
               optional(json, "sheets", layout.sheets) &&
               optional(json, "timelines", layout.timelines);
    }

private:
    // The caller must have checked that `object` is one, as the lookup requires it. An explicit
    // null is not an absent key: it goes to `read`, which refuses it.
    template <class T>
    bool optional(const Json& object, const char* key, T& value) {
        return !object.HasMember(key) || read(object[key], value);
    }

    template <class T>
    bool required(const Json& object, const char* key, T& value) {
        return object.HasMember(key) && read(object[key], value);
    }

    bool read(const Json& json, NodeDefinition& node) {
        if (!json.IsObject() || m_depth == kMaxDepth) return false;
        ++m_depth;
        // The result is held back so that the depth is counted down on failure too; siblings share
        // the counter.
        const bool isSound = readIdentity(json, node) && readPlace(json, node) &&
                             readLook(json, node) && readContent(json, node) &&
                             optional(json, "children", node.children);
        --m_depth;
        return isSound;
    }

    bool readIdentity(const Json& json, NodeDefinition& node) {
        return optional(json, "type", node.type) && optional(json, "name", node.name) &&
               optional(json, "touchable", node.touchable);
    }

    bool readPlace(const Json& json, NodeDefinition& node) {
        return optional(json, "z", node.z) && optional(json, "anchor", node.anchor) &&
               optional(json, "position", node.position) &&
               optional(json, "relativePosition", node.relativePosition) &&
               optional(json, "size", node.size) &&
               optional(json, "relativeSize", node.relativeSize) &&
               optional(json, "rotation", node.rotation) && optional(json, "scale", node.scale);
    }

    bool readLook(const Json& json, NodeDefinition& node) {
        return optional(json, "visible", node.visible) && optional(json, "opacity", node.opacity) &&
               optional(json, "color", node.color) && optional(json, "clips", node.clips);
    }

    bool readContent(const Json& json, NodeDefinition& node) {
        return optional(json, "frame", node.frame) && optional(json, "file", node.file) &&
               optional(json, "insets", node.insets) && optional(json, "text", node.text) &&
               optional(json, "fontSize", node.fontSize) && optional(json, "percent", node.percent);
    }

    // A duration of 0 is accepted, a negative one is not.
    bool read(const Json& json, Timeline& timeline) {
        return json.IsObject() && required(json, "duration", timeline.duration) &&
               timeline.duration >= 0 && required(json, "tracks", timeline.tracks);
    }

    // An accepted track has at least one key, and its keys are in order of time. Two keys may
    // share a time, since sorting only forbids going back.
    bool read(const Json& json, Track& track) {
        return json.IsObject() && required(json, "node", track.node) &&
               required(json, "property", track.property) && required(json, "keys", track.keys) &&
               !track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &Key::time);
    }

    // A key is [time, value] or [time, value, ease]. With three elements the first attempt fails
    // on the length before it writes anything; with two, the ease keeps its default.
    bool read(const Json& json, Key& key) {
        return readTuple(json, key.time, key.value) ||
               readTuple(json, key.time, key.value, key.ease);
    }

    bool read(const Json& json, NodeType& type) {
        using enum NodeType;
        return readName<NodeType>(json, type,
                                  {{"node", Node},
                                   {"sprite", Sprite},
                                   {"image", Image},
                                   {"text", Text},
                                   {"bar", Bar},
                                   {"panel", Panel}});
    }

    bool read(const Json& json, Property& property) {
        using enum Property;
        return readName<Property>(
            json, property,
            {{"x", X}, {"y", Y}, {"scale", Scale}, {"rotation", Rotation}, {"opacity", Opacity}});
    }

    bool read(const Json& json, Ease& ease) {
        using enum Ease;
        return readName<Ease>(json, ease,
                              {{"linear", Linear},
                               {"sineIn", SineIn},
                               {"sineOut", SineOut},
                               {"sineInOut", SineInOut},
                               {"backOut", BackOut}});
    }

    bool read(const Json& json, Vec2& point) { return readTuple(json, point.x, point.y); }

    bool read(const Json& json, Rect& rect) {
        return readTuple(json, rect.x, rect.y, rect.width, rect.height);
    }

    bool read(const Json& json, Color& color) {
        const auto parsed = json.IsString() ? Color::parse(json.GetString()) : std::nullopt;
        if (parsed) color = *parsed;
        return parsed.has_value();
    }

    // Goes through float, so fractions are allowed and cut off: 127.9 becomes 127. The range is
    // checked before the cast, so 255.5 and -1 are refused instead of being forced into a byte.
    bool read(const Json& json, std::uint8_t& byte) {
        float number = 0;
        if (!read(json, number) || number < 0 || number > 255) return false;
        byte = static_cast<std::uint8_t>(number);
        return true;
    }

    // The limit is tested on the double, before narrowing: 1e300 is refused and never reaches a
    // float, which could not hold it. A NaN would fail the negated comparison as well.
    bool read(const Json& json, float& number) {
        if (!json.IsNumber() || !(std::abs(json.GetDouble()) <= kMaxNumber)) return false;
        number = json.GetFloat();
        return true;
    }

    // Takes only numbers written as integers that fit an int, so 2.0 is refused where 2 is read.
    bool read(const Json& json, int& number) {
        if (json.IsInt()) number = json.GetInt();
        return json.IsInt();
    }

    bool read(const Json& json, bool& flag) {
        flag = json.IsTrue();
        return json.IsBool();
    }

    bool read(const Json& json, std::string& text) {
        if (json.IsString()) text = json.GetString();
        return json.IsString();
    }

    template <class T>
    bool read(const Json& json, std::optional<T>& value) {
        return read(json, value.emplace());
    }

    // The reference from `emplace_back` holds during the nested read, because an element fills
    // only lists of its own and this one does not grow meanwhile. An empty array is accepted.
    template <class T>
    bool read(const Json& json, std::vector<T>& list) {
        return json.IsArray() && std::all_of(json.Begin(), json.End(), [&](const Json& element) {
                   return read(element, list.emplace_back());
               });
    }

    template <class T>
    bool read(const Json& json, std::map<std::string, T>& map) {
        if (!json.IsObject()) return false;
        for (const auto& member : json.GetObject()) {
            if (!read(member.value, map[member.name.GetString()])) return false;
        }
        return true;
    }

    // The length must match exactly, so [1, 2, 3] is no point. The fold runs from left to right,
    // which pairs element 0 with the first part, and it stops at the first bad element.
    template <class... Parts>
    bool readTuple(const Json& json, Parts&... parts) {
        rapidjson::SizeType next = 0;
        return json.IsArray() && json.Size() == sizeof...(parts) &&
               (read(json[next++], parts) && ...);
    }

    // The match is exact, case included: "Sprite" is not "sprite". An unknown name fails the
    // layout instead of falling back to a default, so a new type or property must be listed by its
    // caller.
    template <class T>
    bool readName(const Json& json, T& value, Names<T> names) {
        for (const auto& [name, meaning] : names) {
            if (!json.IsString() || name != json.GetString()) continue;
            value = meaning;
            return true;
        }
        return false;
    }

    int m_depth = 0;
};

}  // namespace

// An empty text is a parse error and gives nothing. The parse error is checked first, as the
// document holds no usable root after one. Strings are copied into the layout, which therefore
// outlives the document.
std::optional<Definition> parse(const std::string& json) {
    rapidjson::Document document;
    // The iterative parser cannot be made to overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    Definition layout;
    if (document.HasParseError() || !Reader().read(document, layout)) return std::nullopt;
    return layout;
}

}  // namespace engine::layout
