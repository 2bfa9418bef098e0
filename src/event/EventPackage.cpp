#include "event/EventPackage.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>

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
constexpr std::array kPictures{"event_bg.png", "home_tab_icon_event.png", "home_top_icon_badge.png",
                               "game_img_badge_icon.png"};
constexpr const char* kTileSheet = "TileResNet.plist";
constexpr const char* kLayout = "EventLayerNet.csb";
/// Without it the event screen could not be left.
constexpr const char* kCloseButton = "Btn_Close";

/// As the game finds it: the package's folder comes after the built-in ones.
std::string pathOf(const std::string& name, const std::string& folder) {
    return files::exists(name) ? name : folder + name;
}

std::string problemWithPicture(const std::string& path, const std::string& name) {
    return Image::load(path) ? "" : name + " does not load";
}

std::string problemWithSheet(const std::string& path, const std::string& name) {
    const std::optional<PropertyMap> list = readPropertyList(path);
    if (!list) return name + " does not load";
    const std::string image = property(*list, "image").asText();
    const PropertyMap& frames = property(*list, "frames").asMap();
    const auto picture = image.empty()
                             ? std::nullopt
                             : Image::load(std::filesystem::path(path).replace_filename(image));
    if (!picture || frames.empty()) return name + " lacks its picture or its frames";
    const Size size{float(picture->width), float(picture->height)};
    for (const auto& [frame, entry] : frames) {
        if (!SpriteSheet::describesPart(entry.asMap(), size))
            return name + " has a damaged frame, " + frame;
    }
    return {};
}

void collect(const layout::NodeDefinition& node, std::set<std::string>& files,
             std::set<std::string>& names) {
    if (!node.file.empty()) files.insert(node.file);
    names.insert(node.name);
    for (const layout::NodeDefinition& child : node.children) collect(child, files, names);
}

std::string problemWithLayout(const std::string& folder) {
    const auto layout = layout::parse(files::readText(folder + kLayout).value_or(""));
    if (!layout) return std::string(kLayout) + " is unreadable";
    for (const std::string& sheet : layout->sheets) {
        if (auto problem = problemWithSheet(pathOf(sheet, folder), sheet); !problem.empty())
            return problem;
    }
    std::set<std::string> pictures, names;
    collect(layout->root, pictures, names);
    for (const std::string& picture : pictures) {
        if (auto problem = problemWithPicture(pathOf(picture, folder), picture); !problem.empty())
            return problem;
    }
    return names.contains(kCloseButton) ? "" : std::string(kLayout) + " has no " + kCloseButton;
}

/// Empty when every file that the game takes from the folder is there and loads.
std::string problemWith(const std::string& folder) {
    for (const std::string picture : kPictures) {
        if (auto problem = problemWithPicture(folder + picture, picture); !problem.empty())
            return problem;
    }
    if (auto problem = problemWithSheet(folder + kTileSheet, kTileSheet); !problem.empty())
        return problem;
    return problemWithLayout(folder);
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
