#include "event/EventPackage.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string_view>

#include "core/FileManager.h"
#include "engine/app/WorkQueue.h"
#include "engine/base/Log.h"
#include "engine/base/WorkerThread.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteSheet.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "engine/ui/LayoutDefinition.h"

using namespace engine;

namespace {

/// What the event screen, the home screen, the play scene and the tiles take from a package.
constexpr const char* kBackground = "event_bg.png";
constexpr std::array kPictures{kBackground, "home_tab_icon_event.png", "home_top_icon_badge.png",
                               "game_img_badge_icon.png"};
constexpr const char* kTileSheet = "TileResNet.plist";
constexpr const char* kLayout = "EventLayerNet.csb";
/// Without it the event screen could not be left.
constexpr const char* kCloseButton = "Btn_Close";

/// As the game finds it: the package's folder comes after the built-in ones.
std::string pathOf(const std::string& name, const std::string& folder) {
    return files::exists(name) ? name : folder + name;
}

/// A picture's sides as its header gives them, read without decoding it. Nothing for a file that
/// is not a PNG, or that the engine would refuse for its size.
std::optional<std::array<std::int64_t, 2>> sidesOf(const std::string& path) {
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    std::array<char, kStart.size() + 8> header{};
    std::ifstream file(files::fullPath(path), std::ios::binary);
    if (!file.read(header.data(), header.size()) ||
        std::string_view(header.data(), kStart.size()) != kStart)
        return std::nullopt;
    const auto number = [&header](std::size_t at) {
        std::int64_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(header[i]);
        return value;
    };
    const std::array sides{number(kStart.size()), number(kStart.size() + 4)};
    for (const std::int64_t side : sides) {
        if (side < 1 || side > Image::kLargestSide) return std::nullopt;
    }
    return sides;
}

struct Picture {
    std::int64_t decodedBytes = 0;
    /// What is said when it does not decode.
    std::string problem;
};

/// Each picture that the game would decode from a package, under the full path by which the
/// texture cache knows it, so that a picture named twice counts once.
using Pictures = std::map<std::string, Picture>;

/// Empty when the header can be read; the picture is listed then.
std::string list(const std::string& path, const std::string& problem, Pictures& pictures) {
    const auto sides = sidesOf(path);
    if (!sides) return problem;
    pictures.emplace(files::fullPath(path), Picture{(*sides)[0] * (*sides)[1] * 4, problem});
    return {};
}

std::string listPicture(const std::string& path, const std::string& name, Pictures& pictures) {
    return list(path, name + " does not load", pictures);
}

/// A sheet's frames are parts of its picture, which is what they cost.
std::string listSheet(const std::string& path, const std::string& name, Pictures& pictures) {
    const std::optional<PropertyMap> sheet = readPropertyList(path);
    if (!sheet) return name + " does not load";
    const std::string image = property(*sheet, "image").asText();
    const PropertyMap& frames = property(*sheet, "frames").asMap();
    const std::string picture = std::filesystem::path(path).replace_filename(image);
    const auto sides = image.empty() ? std::nullopt : sidesOf(picture);
    if (!sides || frames.empty()) return name + " lacks its picture or its frames";
    const Size size{static_cast<float>((*sides)[0]), static_cast<float>((*sides)[1])};
    for (const auto& [frame, entry] : frames) {
        if (!SpriteSheet::describesPart(entry.asMap(), size))
            return name + " has a damaged frame, " + frame;
    }
    return list(picture, name + " lacks its picture or its frames", pictures);
}

void collect(const layout::NodeDefinition& node, std::set<std::string>& files,
             std::set<std::string>& names) {
    if (!node.file.empty()) files.insert(node.file);
    names.insert(node.name);
    for (const layout::NodeDefinition& child : node.children) collect(child, files, names);
}

/// The layout's sheets and the pictures of its nodes, as the layout names them.
struct LayoutFiles {
    std::vector<std::string> sheets;
    std::set<std::string> pictures;
    std::set<std::string> nodeNames;
};

std::optional<LayoutFiles> layoutFiles(const std::string& folder) {
    const auto layout = layout::parse(files::readText(folder + kLayout).value_or(""));
    if (!layout) return std::nullopt;
    LayoutFiles found{.sheets = layout->sheets};
    collect(layout->root, found.pictures, found.nodeNames);
    return found;
}

std::string listLayout(const std::string& folder, Pictures& pictures) {
    const std::optional<LayoutFiles> layout = layoutFiles(folder);
    if (!layout) return std::string(kLayout) + " is unreadable";
    for (const std::string& sheet : layout->sheets) {
        if (auto problem = listSheet(pathOf(sheet, folder), sheet, pictures); !problem.empty())
            return problem;
    }
    for (const std::string& picture : layout->pictures) {
        if (auto problem = listPicture(pathOf(picture, folder), picture, pictures);
            !problem.empty())
            return problem;
    }
    return layout->nodeNames.contains(kCloseButton)
               ? ""
               : std::string(kLayout) + " has no " + kCloseButton;
}

/// Every picture that the event screens, the home screen, the play scene and the tiles would
/// decode from the folder, the built-in ones that its layout names among them.
std::string listPackage(const std::string& folder, Pictures& pictures) {
    for (const std::string picture : kPictures) {
        if (auto problem = listPicture(folder + picture, picture, pictures); !problem.empty())
            return problem;
    }
    if (auto problem = listSheet(folder + kTileSheet, kTileSheet, pictures); !problem.empty())
        return problem;
    return listLayout(folder, pictures);
}

std::int64_t mebibytes(std::int64_t bytes) {
    return (bytes + (1 << 20) - 1) >> 20;
}

/// Empty when every file that the game takes from the folder is there and loads, and its pictures
/// fit in memory. Their sizes are read from their headers before any is decoded.
std::string problemWith(const std::string& folder) {
    Pictures pictures;
    if (auto problem = listPackage(folder, pictures); !problem.empty()) return problem;
    std::int64_t bytes = 0;
    for (const auto& [path, picture] : pictures) bytes += picture.decodedBytes;
    if (bytes > EventPackage::kLargestPictures) {
        return format(
            "its pictures would take %lld MiB decoded, more than the %lld MiB that a "
            "package may take",
            static_cast<long long>(mebibytes(bytes)),
            static_cast<long long>(mebibytes(EventPackage::kLargestPictures)));
    }
    for (const auto& [path, picture] : pictures) {
        if (!Image::load(path)) return picture.problem;
    }
    return {};
}

/// Has the verdict given on the game thread, after the work on the package's thread.
void judge(std::function<std::string()> work, EventPackage::Verdict verdict) {
    EventPackage::worker().start(
        [work = std::move(work), verdict = std::move(verdict), job = BackgroundJob()] {
            post([verdict, problem = work()] { verdict(problem); });
        });
}

}  // namespace

EventPackage::EventPackage(const EventData& event)
    : m_name(format("EventRes-%d-%d", event.EventId, event.EventResId)) {}

std::string EventPackage::archive() const {
    return files::writableFolder() + archiveName();
}

std::string EventPackage::folder() const {
    return files::writableFolder() + m_name;
}

bool EventPackage::exists() const {
    return FileManager::isFolderExists(folder());
}

void EventPackage::unpack(const std::string& downloaded, Verdict verdict) const {
    judge([package = *this, downloaded] { return package.unpackAndCheck(downloaded); },
          std::move(verdict));
}

void EventPackage::check(Verdict verdict) const {
    judge(
        [package = *this] {
            package.removeLeftovers();
            std::string problem = problemWith(package.folder() + "/");
            if (!problem.empty()) files::removeFolder(package.folder());
            return problem;
        },
        std::move(verdict));
}

void EventPackage::remove() const {
    files::removeFolder(folder());
    removeLeftovers();
}

/// What an unpacking that was cut short left, and the archive that an older version kept beside a
/// package that it had not unpacked whole.
void EventPackage::removeLeftovers() const {
    files::removeFolder(unpackingFolder());
    FileManager::removeFile(archive());
}

EventPackage::ScreenPictures EventPackage::screenPictures(const std::string& folder) {
    ScreenPictures found{.pictures = {folder + kBackground}};
    const std::optional<LayoutFiles> layout = layoutFiles(folder);
    if (!layout) return found;
    const std::string inFolder = std::filesystem::path(folder).lexically_normal();
    const auto inPackage = [&inFolder](const std::string& path) {
        return files::fullPath(path).starts_with(inFolder);
    };
    for (const std::string& name : layout->sheets) {
        const std::string sheet = pathOf(name, folder);
        if (!inPackage(sheet)) continue;
        const std::string image =
            property(readPropertyList(sheet).value_or(PropertyMap{}), "image").asText();
        found.sheets.emplace_back(
            sheet, std::filesystem::path(files::fullPath(sheet)).replace_filename(image));
    }
    for (const std::string& name : layout->pictures) {
        if (const std::string picture = pathOf(name, folder); inPackage(picture))
            found.pictures.push_back(picture);
    }
    return found;
}

WorkerThread& EventPackage::worker() {
    static WorkerThread thread;
    return thread;
}

std::string EventPackage::unpackingFolder() const {
    return folder() + ".unpacking";
}

/// The archive is unpacked into a folder of its own, in which it holds its files under the
/// package's name, so that a cut-off run leaves nothing that looks like a package.
std::string EventPackage::unpackAndCheck(const std::string& downloaded) const {
    const std::string unpacking = unpackingFolder();
    const std::string moved = unpacking + "/" + archiveName();
    const std::string unpacked = unpacking + "/" + m_name;
    files::removeFolder(unpacking);
    std::string problem;
    // An entry outside the package's own folder could reach the player's saved data.
    if (!files::createFolder(unpacked) || std::rename(downloaded.c_str(), moved.c_str()) != 0 ||
        !FileManager::unZipFile(moved, m_name, kLimits)) {
        problem = "the archive does not unpack";
    } else {
        problem = problemWith(unpacked + "/");
    }
    if (problem.empty() && std::rename(unpacked.c_str(), folder().c_str()) != 0)
        problem = "its folder cannot be put in place";
    files::removeFolder(unpacking);
    FileManager::removeFile(downloaded);
    return problem;
}
