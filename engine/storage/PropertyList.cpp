/*
 * Turns the XML of a property list into a tree of `Property` values. `readPropertyList` hands the
 * text to `parseDocument`; below the root, `parseMap` and `parseArray` call each other through
 * `parseValue`. One malformed value makes the whole list fail, so the caller gets a complete tree
 * or nothing. Asking the tree does not fail: a missing key or another type leads to a fallback.
 */
#include "engine/storage/PropertyList.h"

#include <tinyxml2.h>

#include <charconv>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Element = tinyxml2::XMLElement;

// The result refers to one of the arguments, so the fallback must live as long as the result is
// used; `asArray` and `asMap` pass statics for that reason.
template <class T>
const T& valueOr(const Property::Value& value, const T& fallback) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : fallback;
}

bool isNamed(const Element* element, std::string_view name) {
    return element && element->Name() == name;
}

std::string textOf(const Element& element) {
    return element.GetText() ? element.GetText() : "";
}

// Apart from blanks around it, the text must be one finite number: " 12 " gives 12, while "12px",
// "inf" and an empty text give nothing.
std::optional<double> parseNumber(std::string text) {
    constexpr const char* kBlanks = " \t\r\n";
    text.erase(0, text.find_first_not_of(kBlanks));
    text.erase(text.find_last_not_of(kBlanks) + 1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // When all was read, `end` points at the string's closing null; anything else there is left
    // over.
    if (error != std::errc{} || *end != '\0' || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<Property> parseValue(const Element* element);

std::optional<PropertyArray> parseArray(const Element& element) {
    PropertyArray array;
    for (const auto* child = element.FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        auto value = parseValue(child);
        if (!value) return std::nullopt;
        array.push_back(std::move(*value));
    }
    return array;
}

std::optional<PropertyMap> parseMap(const Element& element) {
    PropertyMap map;
    for (const auto* key = element.FirstChildElement(); key;) {
        const auto* content = key->NextSiblingElement();
        // A last key without a partner gives a null `content`, for which `parseValue` returns
        // nothing, so the loop is left before `content` is used below.
        auto value = parseValue(content);
        if (!isNamed(key, "key") || !value) return std::nullopt;
        map[textOf(*key)] = std::move(*value);
        key = content->NextSiblingElement();
    }
    return map;
}

template <class T>
std::optional<Property> toProperty(std::optional<T> value) {
    if (!value) return std::nullopt;
    return std::make_optional<Property>(std::move(*value));
}

std::optional<Property> parseValue(const Element* element) {
    if (!element) return std::nullopt;
    const std::string_view type = element->Name();
    if (type == "dict") return toProperty(parseMap(*element));
    if (type == "array") return toProperty(parseArray(*element));
    // Both become a double, so whole numbers are exact only up to 2^53: 9007199254740993 reads as
    // 9007199254740992.
    if (type == "integer" || type == "real") return toProperty(parseNumber(textOf(*element)));
    if (type == "true" || type == "false") return Property(type == "true");
    if (type == "string" || type == "date" || type == "data") return Property(textOf(*element));
    return std::nullopt;
}

std::optional<PropertyMap> parseDocument(const std::string& xml) {
    // The elements belong to `document` and go with it, so the map holds copies of their text.
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const Element* list = document.FirstChildElement("plist");
    const Element* root = list ? list->FirstChildElement() : nullptr;
    return isNamed(root, "dict") ? parseMap(*root) : std::nullopt;
}

}  // namespace

bool Property::asBool(bool fallback) const {
    return valueOr(m_value, fallback);
}

double Property::asNumber(double fallback) const {
    return valueOr(m_value, fallback);
}

std::string Property::asText(const std::string& fallback) const {
    return valueOr(m_value, fallback);
}

const PropertyArray& Property::asArray() const {
    static const PropertyArray empty;
    return valueOr(m_value, empty);
}

const PropertyMap& Property::asMap() const {
    static const PropertyMap empty;
    return valueOr(m_value, empty);
}

// The result points into `map` or at a shared empty value, so it must not be used once the entry
// is gone.
const Property& property(const PropertyMap& map, std::string_view key) {
    static const Property none;
    const auto found = map.find(key);
    return found == map.end() ? none : found->second;
}

std::optional<PropertyMap> readPropertyList(const std::string& name) {
    const auto xml = files::readText(name);
    auto map = xml ? parseDocument(*xml) : std::nullopt;
    if (!map) log::warning("The property list %s is %s", name.c_str(), xml ? "damaged" : "missing");
    return map;
}

}  // namespace engine
