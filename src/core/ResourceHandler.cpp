/*
 * Loads and frees sprite sheets, images and particle definitions through the engine's caches.
 * Sheets and their textures share a base name, which `pictureOf` relies on. Unloading can be
 * immediate or posted for later, and a posted sheet waits in `m_sheetsToUnload`, where
 * `toloadPlist` can withdraw it. Both ways end in `unloadImage`, which spares textures in use.
 */
#include "core/ResourceHandler.h"

#include "engine/app/WorkQueue.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr const char* kParticles[] = {
    "block_fly",       "game_amazing",   "game_bg_1",     "game_bg_2", "game_progress_dot",
    "game_star_flash", "home_bg_bubble", "home_bg_stars", "over_star", "bg/game_bg_a",
    "bg/game_bg_b",    "bg/game_bg_c",   "bg/game_bg_d",
};

std::string pictureOf(const std::string& propertyList) {
    // "ui/particle.plist" gives "ui/particle.png". An image name such as "home_bg.png" comes back
    // unchanged, which lets `prefetch` take either kind.
    return propertyList.substr(0, propertyList.rfind('.')) + ".png";
}

}  // namespace

ResourceHandler* ResourceHandler::getInstance() {
    static auto* instance = new ResourceHandler;
    return instance;
}

void ResourceHandler::loadParticles() {
    toloadPlist("ui/particle.plist");
    for (const std::string name : kParticles) {
        const std::string path = "particle/" + name + ".plist";
        // A file that cannot be read leaves an empty definition under its path.
        m_particles[path] = readPropertyList(path).value_or(PropertyMap{});
    }
}

ParticleSystem* ResourceHandler::createParticle(const std::string& path) const {
    const auto definition = m_particles.find(path);
    SpriteFrame* frame = spriteFrames().find(pictureOf(path));
    // The prepared definition is used only if its frame, such as "particle/block_fly.png", is
    // cached as well; otherwise the file is read.
    if (definition == m_particles.end() || !frame) return ParticleSystem::fromFile(path);
    return ParticleSystem::fromDefinition(definition->second, frame);
}

void ResourceHandler::prefetch(const std::string& sheetOrImage) {
    textures().prefetch(pictureOf(sheetOrImage));
}

void ResourceHandler::toloadPlist(const std::string& sheet) {
    m_sheetsToUnload.erase(sheet);
    spriteFrames().loadSheet(sheet);
}

void ResourceHandler::unloadPlist(const std::string& sheet) {
    releaseSheet(sheet, pictureOf(sheet));
}

void ResourceHandler::unloadPlistDelay(const std::string& sheet, const std::string& image) {
    m_sheetsToUnload.insert(sheet);
    // The names are captured by value, since the caller's strings may be gone when this runs. If a
    // sheet is queued twice, the first task erases the entry and the second does nothing.
    post([this, sheet, image] {
        if (m_sheetsToUnload.erase(sheet) > 0) releaseSheet(sheet, image);
    });
}

void ResourceHandler::releaseSheet(const std::string& sheet, const std::string& image) {
    spriteFrames().unloadSheet(sheet);
    unloadImage(image);
}

void ResourceHandler::releaseHomePictures() {
    unloadPlistDelay(kHomeSheet, kHomeSheetImage);
    // Unlike the sheet, this cannot be withdrawn by a load; the background stays only if something
    // uses it when the task runs.
    unloadImageDelay(kHomeBackground);
}

void ResourceHandler::loadHomePictures() {
    toloadPlist(kHomeSheet);
}

void ResourceHandler::prefetchHomePictures() {
    prefetch(kHomeSheet);
}

void ResourceHandler::toloadImage(const std::string& image) {
    textures().load(image);
}

void ResourceHandler::unloadImage(const std::string& image) {
    const Texture* texture = textures().find(image);
    // A count of 1 means that the cache alone holds the texture.
    if (texture && texture->referenceCount() == 1) textures().remove(image);
}

void ResourceHandler::unloadImageDelay(const std::string& image) {
    if (!image.empty()) post([this, image] { unloadImage(image); });
}
