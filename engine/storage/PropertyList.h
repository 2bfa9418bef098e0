#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Property;
using PropertyArray = std::vector<Property>;
using PropertyMap = std::map<std::string, Property, std::less<>>;

/// A value of a property list. Asked for another type than its own, it gives the fallback.
class Property {
public:
    using Value =
        std::variant<std::monostate, bool, double, std::string, PropertyArray, PropertyMap>;

    Property() = default;
    /// Takes any type of `Value`; with a `Value` parameter GCC 12 sees uninitialised reads.
    template <class T>
    explicit Property(T value) : m_value(std::move(value)) {}

    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    std::string asText(const std::string& fallback = {}) const;
    /// Empty for another type.
    const PropertyArray& asArray() const;
    const PropertyMap& asMap() const;

private:
    Value m_value;
};

/// The value under a key, or one of no type.
const Property& property(const PropertyMap& map, std::string_view key);

/// Reads an XML property list whose root is a dictionary; warns when it is missing or damaged.
std::optional<PropertyMap> readPropertyList(const std::string& name);

}  // namespace engine
