#include "event/EventPackage.h"

#include <algorithm>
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

/// Whether a name that a package gives stays among its own files and the built-in art wherever
/// the game looks for it: an absolute one, or one that climbs out, could reach any file on the
/// disk.
bool isOwnName(const std::string& name) {
    const std::filesystem::path path(name);
    return !path.is_absolute() &&
           std::ranges::none_of(path, [](const auto& part) { return part == ".."; });
}

std::string outsideProblem(const std::string& name, const std::string& file) {
    return name + " names a file outside the package, " + file;
}

/// Empty for a layout or a sheet that may be read whole, and for one that is missing, which its
/// reading reports.
std::string descriptionProblem(const std::string& path, const std::string& name) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(files::fullPath(path), error);
    if (error || bytes <= EventPackage::kLargestDescription) return {};
    return format("%s is larger than the %lld KiB that a layout or a sheet may be", name.c_str(),
                  static_cast<long long>(EventPackage::kLargestDescription >> 10));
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

/// What the sheets of a package make the game build: each frame is kept for as long as its sheet.
struct Built {
    Pictures pictures;
    std::size_t frames = 0;
};

/// Empty while the sheets read so far, this one's frames among them, build no more than a
/// package's may: a limit on each sheet alone would grow with the number of sheets.
std::string framesProblem(const std::string& name, std::size_t frames, Built& built) {
    built.frames += frames;
    if (built.frames <= EventPackage::kMostFrames) return {};
    return format(
        "%s brings its sheets to %zu frames, more than the %zu that a package's sheets "
        "may have together",
        name.c_str(), built.frames, EventPackage::kMostFrames);
}

/// A sheet's frames are parts of its picture, which is what they cost.
std::string listSheet(const std::string& path, const std::string& name, Built& built) {
    if (auto problem = descriptionProblem(path, name); !problem.empty()) return problem;
    const std::optional<PropertyMap> sheet = readPropertyList(path);
    if (!sheet) return name + " does not load";
    const std::string image = property(*sheet, "image").asText();
    const PropertyMap& frames = property(*sheet, "frames").asMap();
    if (!isOwnName(image)) return outsideProblem(name, image);
    if (auto problem = framesProblem(name, frames.size(), built); !problem.empty()) return problem;
    const std::string picture = std::filesystem::path(path).replace_filename(image);
    const auto sides = image.empty() ? std::nullopt : sidesOf(picture);
    if (!sides || frames.empty()) return name + " lacks its picture or its frames";
    const Size size{static_cast<float>((*sides)[0]), static_cast<float>((*sides)[1])};
    for (const auto& [frame, entry] : frames) {
        if (!SpriteSheet::describesPart(entry.asMap(), size))
            return name + " has a damaged frame, " + frame;
    }
    return list(picture, name + " lacks its picture or its frames", built.pictures);
}

/// The layout's sheets and the pictures of its nodes, as the layout names them.
struct LayoutFiles {
    std::set<std::string> sheets;
    std::set<std::string> pictures;
    std::set<std::string> nodeNames;
    std::size_t nodes = 0;
};

void collect(const layout::NodeDefinition& node, LayoutFiles& found) {
    if (!node.file.empty()) found.pictures.insert(node.file);
    found.nodeNames.insert(node.name);
    ++found.nodes;
    for (const layout::NodeDefinition& child : node.children) collect(child, found);
}

std::optional<LayoutFiles> layoutFiles(const std::string& folder) {
    const auto layout = layout::parse(files::readText(folder + kLayout).value_or(""));
    if (!layout) return std::nullopt;
    LayoutFiles found{.sheets = {layout->sheets.begin(), layout->sheets.end()}};
    collect(layout->root, found);
    return found;
}

/// Empty when the layout builds no more than a package may, from its own files and the built-in
/// art alone.
std::string boundsProblem(const LayoutFiles& layout) {
    if (layout.nodes > EventPackage::kMostNodes) {
        return format("%s has %zu nodes, more than the %zu that a layout may have", kLayout,
                      layout.nodes, EventPackage::kMostNodes);
    }
    for (const auto* names : {&layout.sheets, &layout.pictures}) {
        const auto outside = std::ranges::find_if_not(*names, isOwnName);
        if (outside != names->end()) return outsideProblem(kLayout, *outside);
    }
    return {};
}

/// Each sheet once, however the layout spells its name.
std::string listSheets(const LayoutFiles& layout, const std::string& folder, Built& built) {
    std::set<std::string> listed;
    for (const std::string& sheet : layout.sheets) {
        const std::string path = pathOf(sheet, folder);
        if (!listed.insert(files::fullPath(path)).second) continue;
        if (auto problem = listSheet(path, sheet, built); !problem.empty()) return problem;
    }
    return {};
}

std::string listLayout(const std::string& folder, Built& built) {
    if (auto problem = descriptionProblem(folder + kLayout, kLayout); !problem.empty())
        return problem;
    const std::optional<LayoutFiles> layout = layoutFiles(folder);
    if (!layout) return std::string(kLayout) + " is unreadable";
    if (auto problem = boundsProblem(*layout); !problem.empty()) return problem;
    if (auto problem = listSheets(*layout, folder, built); !problem.empty()) return problem;
    for (const std::string& picture : layout->pictures) {
        if (auto problem = listPicture(pathOf(picture, folder), picture, built.pictures);
            !problem.empty())
            return problem;
    }
    return layout->nodeNames.contains(kCloseButton)
               ? ""
               : std::string(kLayout) + " has no " + kCloseButton;
}

/// Every picture that the event screens, the home screen, the play scene and the tiles would
/// decode from the folder, the built-in ones that its layout names among them.
std::string listPackage(const std::string& folder, Built& built) {
    for (const std::string picture : kPictures) {
        if (auto problem = listPicture(folder + picture, picture, built.pictures); !problem.empty())
            return problem;
    }
    if (auto problem = listSheet(folder + kTileSheet, kTileSheet, built); !problem.empty())
        return problem;
    return listLayout(folder, built);
}

std::int64_t mebibytes(std::int64_t bytes) {
    return (bytes + (1 << 20) - 1) >> 20;
}

/// What a folder holds, counted as its archive would count it: the folder itself is an entry.
struct FolderCount {
    std::uint64_t entries = 1;
    std::uint64_t bytes = 0;
};

std::string countProblem(const FolderCount& count) {
    if (count.entries > EventPackage::kLimits.entries) {
        return format("it holds more than the %llu entries that a package may hold",
                      static_cast<unsigned long long>(EventPackage::kLimits.entries));
    }
    if (count.bytes <= EventPackage::kLimits.bytes) return {};
    return format("its files take more than the %llu bytes that a package may take",
                  static_cast<unsigned long long>(EventPackage::kLimits.bytes));
}

/// An unpacking makes nothing but files and folders: a link could lead anywhere.
std::string countEntry(const std::filesystem::directory_entry& entry, FolderCount& counted) {
    using enum std::filesystem::file_type;
    std::error_code error;
    const std::filesystem::file_type type = entry.symlink_status(error).type();
    const std::string name = entry.path().filename().string();
    if (type != regular && type != directory) return name + " is neither a file nor a folder";
    ++counted.entries;
    if (type == regular) counted.bytes += entry.file_size(error);
    return error ? name + " cannot be read" : countProblem(counted);
}

/// A kept folder meets the limits of a download before anything in it is read: another program
/// may have written to it since it was unpacked.
std::string folderProblem(const std::string& folder) {
    std::error_code error;
    FolderCount counted;
    // It stops at the first entry beyond the limits, however many the folder holds.
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end;
         !error && entry != end; entry.increment(error)) {
        if (auto problem = countEntry(*entry, counted); !problem.empty()) return problem;
    }
    return error ? "its folder cannot be read" : "";
}

/// Empty when every file that the game takes from the folder is there and loads, its layout and
/// sheets build no more than a package may, and its pictures fit in memory. Their sizes are read
/// from their headers before any is decoded.
std::string problemWith(const std::string& folder) {
    if (auto problem = folderProblem(folder); !problem.empty()) return problem;
    Built built;
    if (auto problem = listPackage(folder, built); !problem.empty()) return problem;
    const Pictures& pictures = built.pictures;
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
