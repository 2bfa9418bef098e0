#include "desktop/Options.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kBadOption = 2;
/// Far more than an address needs. Every value reaches the JVM on its command line, where a
/// megabyte of them fills the young heap before it has started, and it ends with a raw error.
constexpr std::size_t kLongestValue = 4096;
/// Far more than every key at its longest; a larger file is refused before it is read.
constexpr std::size_t kLargestPropertiesFile = 16 << 20;
/// How much of a wrong text a message repeats.
constexpr std::size_t kQuotedLength = 60;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class Kind { Switch, Points, Text };

struct Key {
    std::string_view name;
    Kind kind;
    const char* fallback = nullptr;
};

constexpr Key kKeys[] = {
    {"ads.rewarded", Kind::Switch, "on"}, {"ads.fullscreen", Kind::Switch, "off"},
    {"ads.banner", Kind::Switch, "off"},  {"ads.open", Kind::Switch, "off"},
    {"consent", Kind::Switch, "off"},     {"debug", Kind::Switch, "off"},
    {"notch", Kind::Points, "0"},         {"locale", Kind::Text},
    {"remote.EventConfig", Kind::Text},   {"content_host", Kind::Text},
    {"privacy_url", Kind::Text},          {"terms_url", Kind::Text},
    {"support_contact", Kind::Text},
};

std::optional<int> numberBetween(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || value < low || value > high) return {};
    return value;
}

std::string trimmed(const std::string& text) {
    return CLI::detail::trim_copy(text);
}

/// In quotes, and shortened when it is long.
std::string quoted(const std::string& text) {
    if (text.size() <= kQuotedLength) return '"' + text + '"';
    return '"' + text.substr(0, kQuotedLength) + "\"...";
}

/// What keeps "KEY=VALUE" from being one of this version's settings, if anything: a later one
/// may have more keys.
std::string unknownForm(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) return "it has no \"=\"";
    const std::string name = trimmed(assignment.substr(0, equals));
    if (std::ranges::find(kKeys, name, &Key::name) == std::end(kKeys)) {
        return "unknown key " + quoted(name);
    }
    return {};
}

/// Applies "KEY=VALUE"; returns what is wrong with it, if anything.
std::string assign(const std::string& assignment, Properties& properties) {
    if (assignment.find('=') == std::string::npos) {
        return "expected KEY=VALUE, not " + quoted(assignment);
    }
    if (std::string fault = unknownForm(assignment); !fault.empty()) return fault;
    const std::size_t equals = assignment.find('=');
    const std::string name = trimmed(assignment.substr(0, equals));
    const std::string value = trimmed(assignment.substr(equals + 1));

    const auto* key = std::ranges::find(kKeys, name, &Key::name);
    if (value.size() > kLongestValue) {
        return name + " is longer than " + std::to_string(kLongestValue) + " bytes";
    }
    if (key->kind == Kind::Switch && value != "on" && value != "off") {
        return name + " must be on or off";
    }
    if (key->kind == Kind::Points && !numberBetween(value, 0, 300)) {
        return name + " must be a number from 0 to 300";
    }
    properties[name] = value;
    return {};
}

/// Reads a file that may be absent into `text`; returns what is wrong with it, if anything.
/// Whatever is not a regular file is refused before it is read, so that a pipe cannot block.
std::string readIfPresent(const fs::path& path, std::string& text) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) return {};
    if (file < 0) return std::strerror(errno);
    struct stat status {};
    std::string error;
    if (fstat(file, &status) != 0) error = std::strerror(errno);
    if (error.empty() && !S_ISREG(status.st_mode)) error = "not a regular file";
    const std::string tooLarge = "larger than " + std::to_string(kLargestPropertiesFile) + " bytes";
    if (error.empty() && static_cast<std::size_t>(status.st_size) > kLargestPropertiesFile) {
        error = tooLarge;
    }
    char buffer[1 << 16];
    ssize_t count = 0;
    while (error.empty() && (count = ::read(file, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(count));
        // It may grow while it is read.
        if (text.size() > kLargestPropertiesFile) error = tooLarge;
    }
    if (error.empty() && count < 0) error = std::strerror(errno);
    ::close(file);
    return error;
}

/// The file may have been written for a later version, whose lines this one passes over.
std::string assignAll(const std::vector<std::string>& assignments, const std::string& program,
                      Options& options) {
    const fs::path path = fs::path(options.dataFolder) / "desktop.properties";
    std::string text;
    if (const std::string error = readIfPresent(path, text); !error.empty()) {
        return path.string() + ": " + error;
    }
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (trimmed(line).empty() || trimmed(line).starts_with('#')) continue;
        if (const std::string fault = unknownForm(line); !fault.empty()) {
            std::cerr << program << ": " << path.string() << ':' << number << ": the line "
                      << quoted(trimmed(line)) << " is left out: " << fault << '\n';
            continue;
        }
        const std::string error = assign(line, options.properties);
        if (!error.empty()) return path.string() + ": " + error;
    }
    for (const std::string& assignment : assignments) {
        const std::string error = assign(assignment, options.properties);
        if (!error.empty()) return "--set: " + error;
    }
    return {};
}

bool parseSize(std::string_view text, Options& options) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    const auto width = numberBetween(text.substr(0, cross), 90, 8192);
    const auto height = numberBetween(text.substr(cross + 1), 90, 8192);
    if (!width || !height) return false;
    options.size = {static_cast<float>(*width), static_cast<float>(*height)};
    return true;
}

fs::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path base = data && *data ? data : fs::path(home ? home : ".") / ".local/share";
    return base / "velquorandis";
}

fs::path defaultAssetsFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
}

std::string keyList() {
    std::string list = "Keys of --set, which desktop.properties in the data folder may hold too:";
    for (const Key& key : kKeys) {
        list += "\n  " + std::string(key.name);
        if (key.fallback) list += std::string("=") + key.fallback;
    }
    return list;
}

void addOption(CLI::App& app, const ExtraOption& option) {
    if (option.valueName.empty()) {
        const auto raise = [option] { option.accept({}); };
        app.add_flag_callback(option.name, raise, option.help);
        return;
    }
    const auto take = [option](const std::string& value) {
        return option.accept(value) ? ""
                                    : "expected " + option.valueName + ", not \"" + value + '"';
    };
    app.add_option(option.name)->description(option.help)->type_name(option.valueName)->check(take);
}

}  // namespace

Properties Options::defaultProperties() {
    Properties properties;
    for (const Key& key : kKeys) {
        if (key.fallback) properties.emplace(key.name, key.fallback);
    }
    return properties;
}

std::optional<int> parseOptions(int argc, const char* const* argv, const std::string& description,
                                Options& options, const std::vector<ExtraOption>& extras) {
    if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();
    options.assetsFolder = defaultAssetsFolder();
    std::vector<std::string> assignments;

    CLI::App app(description, fs::path(argv[0]).filename());
    app.set_version_flag("--version", "Velquorandis " VELQUORANDIS_VERSION);
    app.add_option("--data-dir", options.dataFolder, "Where progress is saved")->type_name("DIR");
    app.add_option("--assets", options.assetsFolder, "The built assets")->type_name("DIR");
    addOption(app, {"--size", "WxH", "The window's size in pixels",
                    [&](const std::string& text) { return parseSize(text, options); }});
    app.add_flag_callback(
        "--no-java", [&options] { options.useJava = false; }, "Run without the Java side");
    app.add_option("--set", assignments, "Change a setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    for (const ExtraOption& extra : extras) addOption(app, extra);
    app.footer(keyList());

    std::string error;
    try {
        app.parse(argc, argv);
        error = assignAll(assignments, app.get_name(), options);
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const CLI::ParseError& failure) {
        error = failure.what();
    }
    if (error.empty()) return std::nullopt;
    std::cerr << app.get_name() << ": " << error << '\n';
    return kBadOption;
}

}  // namespace desktop
