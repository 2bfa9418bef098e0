#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace desktop {

using Properties = std::map<std::string, std::string>;

/// How the game is to be run.
struct Options {
    std::string dataFolder;
    std::string assetsFolder;
    /// The window's size in pixels.
    std::optional<engine::Size> size;
    bool useJava = true;
    bool checkJni = false;
    /// The keys of `--set`. Those that the game has a default of its own for may be absent.
    Properties properties = defaultProperties();

    static Properties defaultProperties();
    bool isOn(const std::string& key) const { return properties.at(key) == "on"; }
};

/// An option that only one of the programs has.
struct ExtraOption {
    std::string name;
    /// Empty for a flag.
    std::string valueName;
    std::string help;
    /// Returns whether the value is valid.
    std::function<bool(const std::string&)> accept;
};

/// Fills `options` from the command line and the data folder's desktop.properties. Returns an
/// exit status when the program should end: after the help, the version or a bad option.
std::optional<int> parseOptions(int argc, const char* const* argv, const std::string& description,
                                Options& options, const std::vector<ExtraOption>& extras = {});

}  // namespace desktop
