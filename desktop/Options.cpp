#include "desktop/Options.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "engine/text/Utf8.h"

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
/// How many of the lines that are left out a message names; the rest are only counted, since a
/// file within kLargestPropertiesFile may hold millions of them.
constexpr int kNamedLeftOutLines = 5;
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

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

/// In quotes, and shortened when it is long.
std::string quoted(std::string_view text) {
    if (text.size() <= kQuotedLength) return '"' + std::string(text) + '"';
    // Cut before a character, not within one, so that a name in another script stays readable.
    std::size_t end = kQuotedLength;
    while (end > kQuotedLength - 3 && (text[end] & 0xC0) == 0x80) --end;
    return '"' + std::string(text.substr(0, end)) + "\"...";
}

/// Writes one line to standard error. It may quote the file, whose control characters a terminal
/// would obey.
void say(const std::string& line) {
    std::cerr << engine::printable(line) + '\n';
}

/// The key of "KEY=VALUE", if it is one of this version's: a later one may have more.
const Key* knownKey(std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) return nullptr;
    const auto* key = std::ranges::find(kKeys, trimmed(assignment.substr(0, equals)), &Key::name);
    return key == std::end(kKeys) ? nullptr : key;
}

/// Why "KEY=VALUE" is not one of this version's settings.
std::string unknownForm(std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) return "it has no \"=\"";
    return "unknown key " + quoted(trimmed(assignment.substr(0, equals)));
}

/// Applies "KEY=VALUE"; returns what is wrong with it, if anything.
std::string assign(std::string_view assignment, Properties& properties) {
    if (assignment.find('=') == std::string_view::npos) {
        return "expected KEY=VALUE, not " + quoted(assignment);
    }
    const Key* key = knownKey(assignment);
    if (!key) return unknownForm(assignment);
    const std::string name(key->name);
    const std::string_view value = trimmed(assignment.substr(assignment.find('=') + 1));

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

/// Takes the first line from `text`, without its end.
std::string_view takeLine(std::string_view& text) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

/// Applies the lines of the file at `where`, and says which it leaves out: a later version may
/// have more keys. Returns what is wrong, if anything.
std::string assignLines(std::string_view text, const std::string& where, Properties& properties) {
    int number = 0;
    int leftOut = 0;
    std::string error;
    while (!text.empty() && error.empty()) {
        const std::string_view line = takeLine(text);
        const std::string_view content = trimmed(line);
        ++number;
        if (content.empty() || content.starts_with('#')) continue;
        if (knownKey(line)) {
            error = assign(line, properties);
        } else if (++leftOut <= kNamedLeftOutLines) {
            say(where + ':' + std::to_string(number) + ": the line " + quoted(content) +
                " is left out: " + unknownForm(line));
        }
    }
    if (leftOut > kNamedLeftOutLines) {
        say(where + ": " + std::to_string(leftOut - kNamedLeftOutLines) +
            " more lines are left out");
    }
    return error;
}

std::string assignAll(const std::vector<std::string>& assignments, const std::string& program,
                      Options& options) {
    const fs::path path = fs::path(options.dataFolder) / "desktop.properties";
    std::string text;
    std::string fault = readIfPresent(path, text);
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    if (fault.empty())
        fault = assignLines(text, program + ": " + path.string(), options.properties);
    if (!fault.empty()) return path.string() + ": " + fault;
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
    say(app.get_name() + ": " + error);
    return kBadOption;
}

}  // namespace desktop
