#pragma once

#include <string>
#include <vector>

/// Removes the textures of scenes that have gone, in one pass a second later. Those still in use
/// then wait for the pass after the next scene.
class ResourceManager {
public:
    static ResourceManager* getInstance();

    void removeTextureCache(const std::vector<std::string>& names);
    /// Lists the loaded textures in the debug log after `heading`, a line each, since the log
    /// shows a line break within a line as an escape.
    static void logTextures(const char* heading);

private:
    ResourceManager() = default;
    void runRemovalPass();
    /// False when the texture is still in use.
    static bool unloadImageCache(const std::string& name);

    std::vector<std::string> m_pending;
};
