/*
 * Collects the names of textures to remove and tries them together after a delay.
 * `removeTextureCache` queues names and starts one timer, whose pass drops the names that are
 * dealt with and keeps those still in use. Kept names are not retried by themselves: the next call
 * to `removeTextureCache` starts the next pass.
 */
#include "core/ResourceManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "engine/app/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr const char* kPassTimer = "removal pass";
constexpr float kPassDelay = 1;

}  // namespace

ResourceManager* ResourceManager::getInstance() {
    static auto* instance = new ResourceManager;
    return instance;
}

void ResourceManager::removeTextureCache(const std::vector<std::string>& names) {
    // A texture still in use waits here until it is free; a scene that hands it in again, as
    // every result screen does, must not queue it twice.
    for (const std::string& name : names) {
        if (std::ranges::find(m_pending, name) == m_pending.end()) m_pending.push_back(name);
    }
    // A pass already waiting will take the new names too, and its delay is not restarted.
    if (scheduler().isScheduled(this, kPassTimer)) return;
    scheduler().scheduleOnce(this, kPassTimer, kPassDelay, [this] { runRemovalPass(); });
}

void ResourceManager::runRemovalPass() {
    // The predicate does the removal itself and runs once for each name; true takes the name off
    // the list.
    std::erase_if(m_pending, unloadImageCache);
    logTextures("ResourceManager TextureInfo2");
}

void ResourceManager::logTextures(const char* heading) {
    log::debug("Ossimvale %s:", heading);
    std::vector<std::string> lines;
    Split2String(textures().describe(), lines, "\n");
    for (const std::string& line : lines) log::debug("  %s", line.c_str());
}

bool ResourceManager::unloadImageCache(const std::string& name) {
    const Texture* texture = textures().find(name);
    // A texture that is not cached counts as done, or its name would stay in the list for good.
    if (!texture) return true;
    // One reference is the cache's own; any other count keeps the texture for a later pass.
    if (const int references = texture->referenceCount(); references != 1) {
        log::debug("Ossimvale unloadImage:%s failed, ReferenceCount = %d", name.c_str(),
                   references);
        return false;
    }
    log::debug("Ossimvale unloadImage:%s succeed", name.c_str());
    textures().remove(name);
    return true;
}
