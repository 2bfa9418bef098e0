/*
 * Gives other screens the places of the top bar's icons, or (0, 0) while no bar is set, and holds
 * the star count that the bar shows.
 */
#include "home/HomeTopManager.h"

#include "engine/base/Log.h"
#include "home/HomeTop.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr int kAvatarCount = 3;

}  // namespace

HomeTopManager* HomeTopManager::getInstance() {
    static auto* instance = new HomeTopManager;
    return instance;
}

HomeTopManager::HomeTopManager() : m_starsCount(SongDataManager::shared()->getTotalStarsNum()) {}

Vec2 HomeTopManager::getDiamondIconGlobalPos() const {
    return m_homeTopLayer ? m_homeTopLayer->getDiamondIconGlobalPos() : Vec2{};
}

Vec2 HomeTopManager::getStarIconGlobalPos() const {
    return m_homeTopLayer ? m_homeTopLayer->getStarIconGlobalPos() : Vec2{};
}

std::string HomeTopManager::getNextTopSongAvatar() {
    // Wraps before use: the numbers run 0, 1, 2, and a counter of 3 becomes 0 again.
    m_avatarCounter %= kAvatarCount;
    return format("song_img_cd_%d.png", m_avatarCounter++);
}
