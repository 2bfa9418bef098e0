#pragma once

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "event/EventPackage.h"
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

/// The sample package with the first `from` in one of its files replaced.
inline std::string sampleReplacing(const std::string& file, const std::string& from,
                                   const std::string& to) {
    std::string content = sampleFile(file);
    content.replace(content.find(from), from.size(), to);
    return sampleWith({{file, content}});
}

/// The sample package whose layout's root holds first the nodes given in JSON, each followed by a
/// comma, with its other files changed.
inline std::string sampleWithNodes(const std::string& nodes, ZipEntries changes = {}) {
    std::string layout = sampleFile("EventLayerNet.csb");
    const std::string children = R"("children":[)";
    layout.insert(layout.find(children) + children.size(), nodes);
    changes.emplace_back("EventLayerNet.csb", layout);
    return sampleWith(changes);
}

inline std::string imageNode(const std::string& file) {
    return R"({"type":"image","visible":false,"file":")" + file + R"("},)";
}

/// The sample package whose layout also shows the pictures big_1.png to big_<count>.png.
inline std::string sampleShowing(int count, const std::string& picture) {
    ZipEntries changes;
    std::string nodes;
    for (int i = 1; i <= count; ++i) {
        const std::string name = engine::format("big_%d.png", i);
        nodes += imageNode(name);
        changes.emplace_back(name, picture);
    }
    return sampleWithNodes(nodes, changes);
}

/// The sample package whose sheet of the event screen also cuts `count` frames of 2 x 2 pixels,
/// and whose layout also names `copies` more copies of that sheet under names of their own.
inline std::string sampleCutting(std::size_t count, int copies = 0) {
    std::string sheet = sampleFile("EventLayerNet.plist");
    std::string frames;
    for (std::size_t i = 0; i < count; ++i) {
        frames += engine::format(
            "<key>extra_%zu.png</key><dict><key>x</key><integer>0</integer><key>y</key>"
            "<integer>0</integer><key>width</key><integer>2</integer><key>height</key>"
            "<integer>2</integer></dict>",
            i);
    }
    const std::string start = "<key>frames</key>";
    sheet.insert(sheet.find("<dict>", sheet.find(start)) + 6, frames);
    ZipEntries changes{{"EventLayerNet.plist", sheet}};
    std::string names;
    for (int copy = 1; copy <= copies; ++copy) {
        const std::string name = engine::format("EventLayerNet_%d.plist", copy);
        changes.emplace_back(name, sheet);
        names += ",\"" + name + "\"";
    }
    std::string layout = sampleFile("EventLayerNet.csb");
    const std::string last = "\"EventLayerNet.plist\"";
    layout.insert(layout.find(last) + last.size(), names);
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

/// Packages whose layout or sheets would make the game build more than a package may.
inline std::vector<HostilePackage> crowdedPackages() {
    using engine::format;
    const std::size_t kMostNodes = EventPackage::kMostNodes;
    std::string nodes, images;
    for (std::size_t i = 0; i < kMostNodes; ++i) nodes += R"({"type":"node"},)";
    // As many images as make the layout larger than a package's may be.
    const std::string image = R"({"type":"image","frame":"net_event_img_num_bg.png"},)";
    for (std::size_t i = 0; i < EventPackage::kLargestDescription / image.size(); ++i)
        images += image;
    return {
        {"a layout of too many nodes",
         {sampleWithNodes(nodes)},
         format("nodes, more than the %zu", kMostNodes)},
        {"a layout of too many images", {sampleWithNodes(images)}, "EventLayerNet.csb is larger"},
        {"a sheet of too many frames",
         {sampleCutting(EventPackage::kMostFrames)},
         format("frames, more than the %zu", EventPackage::kMostFrames)},
        // Each within the limit alone: a package may hold some 250 of them.
        {"sheets of too many frames together",
         {sampleCutting(EventPackage::kMostFrames / 2, 1)},
         format("frames, more than the %zu", EventPackage::kMostFrames)},
        {"a sheet of still more frames",
         {sampleCutting(EventPackage::kLargestDescription / 100)},
         "EventLayerNet.plist is larger"},
    };
}

/// Packages that name a picture or a sheet elsewhere on the disk, each of which loads.
inline std::vector<HostilePackage> packagesReachingOut(const TemporaryFolder& elsewhere) {
    const std::string picture = elsewhere.write("picture.png", sampleFile("TileResNet.png"));
    const std::string assets = buildFolder() + "assets";
    const std::string climbing = std::filesystem::path(picture).lexically_relative(assets);
    const std::string outside = "names a file outside the package";
    return {
        {"a picture by its full path", {sampleWithNodes(imageNode(picture))}, outside},
        {"a picture that climbs out", {sampleWithNodes(imageNode(climbing))}, outside},
        {"a sheet whose picture is elsewhere",
         {sampleReplacing("TileResNet.plist", "TileResNet.png", picture)},
         outside},
        {"a sheet by its full path",
         {sampleReplacing("EventLayerNet.csb", "\"EventLayer.plist\"",
                          "\"" + assets + "/sheets/EventLayer.plist\"")},
         outside},
    };
}

/// Answers to a package's download that must leave the built-in art in place. The bomb is small
/// on the wire, and the endless body is stopped at the cap.
inline std::vector<HostilePackage> hostilePackages(HttpServer& server,
                                                   const TemporaryFolder& elsewhere) {
    using enum HttpServer::Delivery;
    const std::string folder = "EventRes-1-1/";
    ZipEntries crowd{{folder, ""}};
    for (int i = 0; i < 300; ++i)
        crowd.emplace_back(engine::format("%sd%d/", folder.c_str(), i), "");
    const std::string port = server.url().substr(server.url().rfind(':') + 1);
    server.serve(kElsewhere, {samplePackage()});
    const std::string cut = sampleFile("home_tab_icon_event.png").substr(0, 999);
    const std::string overBudget = "more than the 64 MiB";
    std::vector<HostilePackage> packages = {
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
         {sampleReplacing("EventLayerNet.csb", "Btn_Close", "Btn_Gone!")},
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
    std::ranges::move(crowdedPackages(), std::back_inserter(packages));
    std::ranges::move(packagesReachingOut(elsewhere), std::back_inserter(packages));
    return packages;
}

}  // namespace test
