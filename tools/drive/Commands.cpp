/*
 * Turns one line of text into one JSON object. runCommand opens the object, looks the first word
 * up in kCommands and runs the matching Request method, which parses the remaining words, acts on
 * the driver or the engine's input and may add keys of its own. A method that refuses its
 * arguments returns false before it has written anything, so the error goes into the same object.
 * The scene and the warning count end the answer either way.
 */
#include "tools/drive/Commands.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace drive {
namespace {

using Json = rapidjson::Writer<rapidjson::StringBuffer>;

void writeText(Json& json, const char* key, const std::string& text) {
    json.Key(key);
    json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeNumber(Json& json, const char* key, int number) {
    json.Key(key);
    json.Int(number);
}

void writeNode(Json& json, const Node& node) {
    json.StartObject();
    writeText(json, "class", className(node));
    writeText(json, "name", node.name());
    writeNumber(json, "tag", node.tag());
    json.Key("box");
    json.StartArray();
    const Rect box = node.worldBox();
    for (const double value : {box.x, box.y, box.width, box.height}) {
        // The writer refuses NaN and infinity, which would leave the array short of a number, so
        // they become 0. Other values keep two decimals: 12.3456 becomes 1235 / 100, or 12.35.
        json.Double(std::isfinite(value) ? std::round(value * 100) / 100 : 0);
    }
    json.EndArray();
    writeText(json, "text", node.shownText());
    writeText(json, "image", node.shownImage());
    json.EndObject();
}

void writeCall(Json& json, const Driver::Call& call) {
    json.StartObject();
    writeText(json, "method", call.method);
    json.Key("args");
    json.StartArray();
    for (const std::string& argument : call.arguments) json.String(argument.c_str());
    json.EndArray();
    json.EndObject();
}

/// One line being carried out. Each command returns false when its arguments are wrong.
struct Request {
    Driver& driver;
    std::istringstream words;
    Json& json;

    // Fills the values in order, then demands the end of the line. "frames 2.5" fails because the
    // int takes 2 and ".5" is left over. With no values it only checks that nothing follows the
    // command's name.
    template <class... Values>
    bool read(Values&... values) {
        std::string extra;
        return !(words >> ... >> values).fail() && !(words >> extra);
    }

    bool frames() {
        int count = 0;
        if (!read(count) || count < 0) return false;
        driver.frames(count);
        return true;
    }

    // The phase is a template argument, so one body serves three commands and still fits the
    // table's plain member pointer.
    template <void (Input::*phase)(int, Vec2)>
    bool touch() {
        int id = 0;
        Vec2 point;
        if (!read(id, point.x, point.y)) return false;
        (input().*phase)(id, point);
        return true;
    }

    bool back() {
        if (!read()) return false;
        input().keyUp(KeyCode::Back);
        return true;
    }

    template <void (Driver::*step)()>
    bool lifeCycle() {
        if (!read()) return false;
        (driver.*step)();
        return true;
    }

    bool autoplay() {
        int tiles = 0;
        if (!read(tiles) || tiles < 0) return false;
        writeNumber(json, "played", driver.autoplay(tiles));
        if (!driver.autoplayStop().empty()) writeText(json, "stopped", driver.autoplayStop());
        return true;
    }

    bool tree() {
        if (!read()) return false;
        json.Key("nodes");
        json.StartArray();
        for (const Node* node : driver.visibleNodes()) writeNode(json, *node);
        json.EndArray();
        return true;
    }

    bool shot() {
        std::string path;
        // Takes the rest of the line, so a path may hold spaces; std::ws drops the blank before
        // it. With no path left, getline fails.
        if (!std::getline(words >> std::ws, path)) return false;
        // A failed write still returns true: the arguments were right, and false would add a
        // second error with the usage.
        if (!driver.saveScreenshot(path)) writeText(json, "error", "cannot write " + path);
        return true;
    }

    bool get() {
        std::string key;
        if (!read(key)) return false;
        // RawValue adds no quotes or escapes, so this text must already be valid JSON; an absent
        // value becomes the literal null.
        const std::string value = settings().describe(key).value_or("null");
        json.Key("value");
        return json.RawValue(value.data(), value.size(), rapidjson::kStringType);
    }

    bool calls() {
        if (!read()) return false;
        json.Key("calls");
        json.StartArray();
        for (const Driver::Call& call : driver.takeCalls()) writeCall(json, call);
        json.EndArray();
        return true;
    }
};

struct Command {
    std::string_view name;
    bool (Request::*run)();
    // Begins with a blank because it is joined straight to the name: "down" and " ID X Y" give
    // "usage: down ID X Y".
    const char* arguments = "";
};

constexpr Command kCommands[] = {
    {"frames", &Request::frames, " N"},
    {"down", &Request::touch<&Input::touchDown>, " ID X Y"},
    {"move", &Request::touch<&Input::touchMove>, " ID X Y"},
    {"up", &Request::touch<&Input::touchUp>, " ID X Y"},
    {"back", &Request::back},
    {"background", &Request::lifeCycle<&Driver::background>},
    {"foreground", &Request::lifeCycle<&Driver::foreground>},
    {"autoplay", &Request::autoplay, " N"},
    {"tree", &Request::tree},
    {"shot", &Request::shot, " FILE"},
    {"get", &Request::get, " KEY"},
    {"calls", &Request::calls},
};

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    rapidjson::StringBuffer answer;
    Json json(answer);
    json.StartObject();

    Request request{driver, std::istringstream(line), json};
    std::string name;
    // An empty line leaves the name empty, which matches no entry and is answered as an unknown
    // command.
    request.words >> name;
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) {
        writeText(json, "error", "unknown command \"" + name + '"');
    } else if (!(request.*command->run)()) {
        writeText(json, "error", "usage: " + name + command->arguments);
    }

    writeText(json, "scene", driver.sceneName());
    writeNumber(json, "warnings", log::warningCount());
    json.EndObject();
    return answer.GetString();
}

}  // namespace drive
