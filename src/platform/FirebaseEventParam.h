#pragma once

#include <string>
#include <variant>

/// One parameter of an analytics event, such as `{"Songname", title}` or `{"ID", 3}`.
struct FirebaseEventParam {
    std::string name;
    /// The index of the alternative is the parameter's type code.
    std::variant<int, std::string, bool, double> value;
};
