#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Zip.h"

namespace test {

/// The package of event 1, with its package 1, that the asset build makes.
inline std::string samplePackage() {
    return engine::files::read(buildFolder() + "sample-event/EventRes-1-1.zip").value();
}

inline std::string sampleFile(const std::string& file) {
    for (const auto& [name, content] : entriesOf(samplePackage())) {
        if (name == "EventRes-1-1/" + file) return content;
    }
    return {};
}

/// The sample package with its files changed; an empty content leaves a file out.
inline std::string sampleWith(const ZipEntries& changes) {
    ZipEntries entries = entriesOf(samplePackage());
    for (const auto& [file, content] : changes) {
        const std::string name = "EventRes-1-1/" + file;
        std::erase_if(entries, [&](const auto& entry) { return entry.first == name; });
        if (!content.empty()) entries.emplace_back(name, content);
    }
    return zipOf(entries);
}

/// A PNG of one colour.
inline std::string pictureOf(int width, int height) {
    const TemporaryFolder folder;
    engine::Image::filled(width, height, {255, 0, 0, 255}).save(folder.path("picture.png"));
    return engine::files::read(folder.path("picture.png")).value();
}

/// A 4096x4096 PNG, the largest that the engine decodes; it takes 64 MiB decoded.
inline const std::string& largestPicture() {
    static const std::string picture =
        pictureOf(engine::Image::kLargestSide, engine::Image::kLargestSide);
    return picture;
}

/// The sample package whose layout also shows the pictures big_1.png to big_<count>.png.
inline std::string sampleShowing(int count, const std::string& picture) {
    std::string layout = sampleFile("EventLayerNet.csb");
    ZipEntries changes;
    std::string nodes;
    for (int i = 1; i <= count; ++i) {
        const std::string name = engine::format("big_%d.png", i);
        nodes += R"({"type":"image","visible":false,"file":")" + name + R"("},)";
        changes.emplace_back(name, picture);
    }
    const std::string children = R"("children":[)";
    layout.insert(layout.find(children) + children.size(), nodes);
    changes.emplace_back("EventLayerNet.csb", layout);
    return sampleWith(changes);
}

struct HostilePackage {
    std::string what;
    HttpServer::Reply reply;
    /// What the log line that refuses it says.
    std::string why;
};

/// Where the redirect of `hostilePackages` leads, on another host name.
constexpr const char* kElsewhere = "/elsewhere.zip";

/// Answers to a package's download that must leave the built-in art in place. The bomb is small
/// on the wire, and the endless body is stopped at the cap.
inline std::vector<HostilePackage> hostilePackages(HttpServer& server) {
    using enum HttpServer::Delivery;
    const std::string folder = "EventRes-1-1/";
    std::string closeless = sampleFile("EventLayerNet.csb");
    closeless.replace(closeless.find("Btn_Close"), 9, "Btn_Gone!");
    ZipEntries crowd{{folder, ""}};
    for (int i = 0; i < 300; ++i)
        crowd.emplace_back(engine::format("%sd%d/", folder.c_str(), i), "");
    const std::string port = server.url().substr(server.url().rfind(':') + 1);
    server.serve(kElsewhere, {samplePackage()});
    const std::string cut = sampleFile("home_tab_icon_event.png").substr(0, 999);
    const std::string overBudget = "more than the 64 MiB";
    return {
        {"no entries", {zipOf({})}, "event_bg.png does not load"},
        {"only its folder", {zipOf({{folder, ""}})}, "event_bg.png does not load"},
        {"a cut picture",
         {sampleWith({{"home_tab_icon_event.png", cut}})},
         "home_tab_icon_event.png does not load"},
        {"a broken picture",
         {sampleWith({{"event_bg.png", "not a picture"}})},
         "event_bg.png does not load"},
        {"no tile sheet",
         {sampleWith({{"TileResNet.plist", ""}})},
         "TileResNet.plist does not load"},
        {"an unreadable layout",
         {sampleWith({{"EventLayerNet.csb", "{\"root\":"}})},
         "EventLayerNet.csb is unreadable"},
        {"a layout without its close button",
         {sampleWith({{"EventLayerNet.csb", closeless}})},
         "has no Btn_Close"},
        {"many big pictures", {sampleShowing(2, largestPicture())}, overBudget},
        {"a tile sheet of a big picture",
         {sampleWith({{"TileResNet.png", largestPicture()}})},
         overBudget},
        // Only the headers are there: the sizes are read from them before anything is decoded.
        {"the headers of many big pictures",
         {sampleShowing(60, largestPicture().substr(0, 100))},
         overBudget},
        {"a bomb", {bombOf(folder + "bomb", 100)}, "does not unpack"},
        {"too many entries", {zipOf(crowd)}, "does not unpack"},
        {"an endless body", {std::string(1 << 16, 'x'), Endless}, "larger than"},
        {"a redirect to another host",
         {"Moved", Whole, 302, "http://localhost:" + port + kElsewhere},
         "Refused a redirect"},
    };
}

}  // namespace test
