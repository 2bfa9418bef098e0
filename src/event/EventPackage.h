#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/EventData.h"
#include "core/ZipArchive.h"

namespace engine {
class WorkerThread;
}

/// The art of one event in the writable folder: the folder "EventRes-<event>-<package>", unpacked
/// from the archive of that name. The folder has its name only while every file that the game takes
/// from it is there and loads: an archive is unpacked beside it and checked before it is renamed.
/// Unpacking and checking happen off the game thread, which hears the verdict through
/// `engine::post`.
class EventPackage {
public:
    /// The sample package is 545 KB and unpacks to 571 KB in 10 entries; a package may be 30 times
    /// that on the wire, and a hundred times that unpacked.
    static constexpr std::int64_t kLargestArchive = 16 << 20;
    static constexpr ZipLimits kLimits{.bytes = 64 << 20, .entries = 256};
    /// What the pictures that the game would decode from a package may take in memory, all
    /// together, the built-in ones that its layout names among them: as much as the largest
    /// picture that the engine decodes. The sample package's take 34 MiB, 21 of them the built-in
    /// sheet of the event screen, whose built-in art takes 27 MiB.
    static constexpr std::int64_t kLargestPictures = std::int64_t{64} << 20;
    /// What the layout and the sheets of a package may make the game build, each file's size
    /// checked before it is read. The sample's layout has 76 nodes in 8 KB, as does the game's
    /// largest, the built-in event screen; the sample's sheets have 41 frames at most in 10 KB,
    /// the game's largest 104 in 24 KB. A package may be some ten times the game's largest, with
    /// fewer nodes than that, since each one that shows a picture is drawn at every frame. The
    /// frames are those of all the sheets that it names together, the built-in ones among them:
    /// 151 in the sample's, since a bound on each sheet alone would grow with their number.
    static constexpr std::int64_t kLargestDescription = 256 << 10;
    static constexpr std::size_t kMostNodes = 512;
    static constexpr std::size_t kMostFrames = 1024;

    /// On the game thread: empty when the package is fit for use, else why it is not.
    using Verdict = std::function<void(const std::string& problem)>;

    explicit EventPackage(const EventData& event);

    const std::string& name() const { return m_name; }
    std::string archiveName() const { return m_name + ".zip"; }
    std::string archive() const;
    std::string folder() const;
    bool exists() const;

    /// Unpacks and checks a downloaded archive. The archive goes either way, and so does all that
    /// was unpacked from it when the package is unfit.
    void unpack(const std::string& downloaded, Verdict verdict) const;
    /// Checks the folder that is there, and removes it when it is unfit; what an unpacking left
    /// beside it goes either way.
    void check(Verdict verdict) const;
    /// Removes the folder, the archive and what an unpacking that was cut short left.
    void remove() const;

    /// What the event screen loads from a ready package's folder, and gives back when it goes: the
    /// sheets of the package's layout, each with its picture, and the pictures of its nodes and of
    /// its background. A file that the game finds among its own is not the package's.
    struct ScreenPictures {
        std::vector<std::pair<std::string, std::string>> sheets;
        std::vector<std::string> pictures;
    };
    static ScreenPictures screenPictures(const std::string& folder);

    /// The thread on which packages are unpacked and checked, one after another.
    static engine::WorkerThread& worker();

private:
    std::string unpackingFolder() const;
    void removeLeftovers() const;
    std::string unpackAndCheck(const std::string& downloaded) const;

    std::string m_name;
};
