#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/particle/ParticleSystem.h"
#include "engine/storage/PropertyList.h"

/// Loads and unloads the sheets and images of screens, and keeps the particle definitions. A
/// texture that is still shown somewhere is never removed.
class ResourceHandler {
public:
    /// The home's sheet and background, which the loading scene loads ahead of the home.
    static constexpr const char* kHomeSheet = "HomeLayer.plist";
    static constexpr const char* kHomeSheetImage = "HomeLayer.png";
    static constexpr const char* kHomeBackground = "home_bg.png";

    static ResourceHandler* getInstance();

    void loadParticles();
    /// From a path such as "particle/block_fly.plist"; null when there is no such file.
    engine::ParticleSystem* createParticle(const std::string& path) const;

    /// Has a picture decoded in the background, so that loading it soon after takes no time.
    void prefetch(const std::string& sheetOrImage);
    void toloadPlist(const std::string& sheet);
    void unloadPlist(const std::string& sheet);
    /// Unloads during the next tick, unless `toloadPlist` asks for the sheet again before that.
    void unloadPlistDelay(const std::string& sheet, const std::string& image);

    void toloadImage(const std::string& image);
    void unloadImage(const std::string& image);
    /// Unloads during the next tick.
    void unloadImageDelay(const std::string& image);

    /// A run shows none of the home's pictures, which hold more memory than its own: they make
    /// way while it lasts. Where a picture is still shown, it stays.
    void releaseHomePictures();
    /// Has the home's sheet decoded in the background for the screens that follow a run.
    void prefetchHomePictures();
    /// For the home and the results, which show frames of the home's sheet. The home loads its
    /// background itself.
    void loadHomePictures();

    /// Prints nothing: a scene logs the cached textures once it has entered.
    void printTexturesInfo() const {}

private:
    ResourceHandler() = default;
    void releaseSheet(const std::string& sheet, const std::string& image);

    std::map<std::string, engine::PropertyMap> m_particles;
    std::set<std::string> m_sheetsToUnload;
};
