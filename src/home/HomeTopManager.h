#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class HomeTop;

/// What the screens share about the home screen's top bar: which bar is up, the star total that it
/// shows, and what the last game has added to it.
class HomeTopManager : public engine::Object {
public:
    static HomeTopManager* getInstance();

    /// Null while no home scene is up.
    HomeTop* getHomeTopLayer() const { return m_homeTopLayer; }
    void setHomeTopLayer(HomeTop* bar) { m_homeTopLayer = bar; }
    bool getIsStarsLevelUp() const { return m_isStarsLevelUp; }
    void setIsStarsLevelUp(bool levelUp) { m_isStarsLevelUp = levelUp; }
    int getStarsAddGamePlayed() const { return m_starsAddGamePlayed; }
    void setStarsAddGamePlayed(int stars) { m_starsAddGamePlayed = stars; }
    /// Lags behind the catalogue's total until the last game's stars have been collected.
    int getStarsCount() const { return m_starsCount; }
    void setStarsCount(int stars) { m_starsCount = stars; }
    int getTopSongAvatarIndex() const { return m_topSongAvatarIndex; }
    void setTopSongAvatarIndex(int index) { m_topSongAvatarIndex = index; }

    // In world space; (0, 0) while no home scene is up.
    engine::Vec2 getDiamondIconGlobalPos() const;
    engine::Vec2 getStarIconGlobalPos() const;

    /// The frame names of the song list's disc pictures, in turn.
    std::string getNextTopSongAvatar();

private:
    HomeTopManager();

    HomeTop* m_homeTopLayer = nullptr;
    bool m_isStarsLevelUp = false;
    int m_starsAddGamePlayed = 0;
    int m_starsCount;
    int m_topSongAvatarIndex = 0;
    int m_avatarCounter = 0;
};
