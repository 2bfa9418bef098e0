#include "core/ResourceManager.h"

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
    m_pending.insert(m_pending.end(), names.begin(), names.end());
    if (scheduler().isScheduled(this, kPassTimer)) return;
    scheduler().scheduleOnce(this, kPassTimer, kPassDelay, [this] { runRemovalPass(); });
}

void ResourceManager::runRemovalPass() {
    std::erase_if(m_pending, unloadImageCache);
    log::debug("Ossimvale ResourceManager TextureInfo2: \n%s", textures().describe().c_str());
}

bool ResourceManager::unloadImageCache(const std::string& name) {
    const Texture* texture = textures().find(name);
    if (!texture) return true;
    if (const int references = texture->referenceCount(); references != 1) {
        log::debug("Ossimvale unloadImage:%s failed, ReferenceCount = %d", name.c_str(),
                   references);
        return false;
    }
    log::debug("Ossimvale unloadImage:%s succeed", name.c_str());
    textures().remove(name);
    return true;
}
