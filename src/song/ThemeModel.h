/*
 * Holds one theme's settings as a plain value that checks nothing it is given. `readTheme` fills
 * it from JSON, and `ThemeManager` keeps the models in a vector, changes their locks and hands the
 * selected one out as const. The string setters take their argument by value and move it in, while
 * the getters return copies.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "song/ThemeBgModel.h"

/// One tile theme: the look of the board, and its price in the shop.
class ThemeModel {
public:
    // Stored locks and the stored selection refer to a theme by this number, so changing it in the
    // theme file detaches a player's records from the theme. A lookup takes the first match, so
    // each theme needs its own.
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    /// Of the points that a held long tile shows.
    engine::Color getScoreColor() const { return m_scoreColor; }
    void setScoreColor(engine::Color color) { m_scoreColor = color; }
    int getScoreOpacity() const { return m_scoreOpacity; }
    // Taken from the optional fourth number of "score_color" and kept without a range check.
    void setScoreOpacity(int opacity) { m_scoreOpacity = opacity; }
    bool getIsCartoon() const { return m_isCartoon; }
    void setIsCartoon(bool cartoon) { m_isCartoon = cartoon; }
    bool getIsLocked() const { return m_isLocked; }
    // Changes only the model; the lock lasts beyond the run once `ThemeManager::saveThemeList` has
    // written it.
    void setIsLocked(bool locked) { m_isLocked = locked; }
    /// The price in diamonds.
    int getUnlockVal() const { return m_unlockVal; }
    // Does not touch the lock: `readTheme` derives that from the price in a separate step, so 300
    // starts locked and 0 starts open.
    void setUnlockVal(int price) { m_unlockVal = price; }
    /// The picture on the shop's card.
    std::string getAvatarIcon() const { return m_avatarIcon; }
    void setAvatarIcon(std::string image) { m_avatarIcon = std::move(image); }
    std::string getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// The theme's own sprite sheet.
    std::string getTilePlist() const { return m_tilePlist; }
    // `ThemeManager::unloadThemeRes` drops this sheet for themes other than the selected one.
    void setTilePlist(std::string sheet) { m_tilePlist = std::move(sheet); }

    // The theme file's names for its pictures. The tiles find their frames by the theme's id.
    std::string getTileStart() const { return m_tileStart; }
    void setTileStart(std::string frame) { m_tileStart = std::move(frame); }
    std::string getTileShort() const { return m_tileShort; }
    void setTileShort(std::string frame) { m_tileShort = std::move(frame); }
    std::string getTilePress() const { return m_tilePress; }
    // Filled from the key "tile_pressed".
    void setTilePress(std::string frame) { m_tilePress = std::move(frame); }
    std::string getTileLong() const { return m_tileLong; }
    void setTileLong(std::string frame) { m_tileLong = std::move(frame); }
    std::string getTileLongHead() const { return m_tileLongHead; }
    void setTileLongHead(std::string frame) { m_tileLongHead = std::move(frame); }
    std::string getTileLongCircle() const { return m_tileLongCircle; }
    void setTileLongCircle(std::string frame) { m_tileLongCircle = std::move(frame); }
    std::string getTileLongPressTop() const { return m_tileLongPressTop; }
    // Filled from the key "tile_long_top", not from one that mentions a press.
    void setTileLongPressTop(std::string frame) { m_tileLongPressTop = std::move(frame); }
    bool getHasTileLongParticle() const { return m_hasTileLongParticle; }
    // Records that the key "tile_particle" was present, whatever its value. It can be true while
    // the file name is empty, so the name needs its own check.
    void setHasTileLongParticle(bool has) { m_hasTileLongParticle = has; }
    std::string getTileLongParticle() const { return m_tileLongParticle; }
    void setTileLongParticle(std::string file) { m_tileLongParticle = std::move(file); }
    std::string getSpot() const { return m_spot; }
    void setSpot(std::string frame) { m_spot = std::move(frame); }
    std::string getSpot1() const { return m_spot1; }
    void setSpot1(std::string frame) { m_spot1 = std::move(frame); }
    std::string getSpot2() const { return m_spot2; }
    void setSpot2(std::string frame) { m_spot2 = std::move(frame); }
    std::string getTileEvent() const { return m_tileEvent; }
    void setTileEvent(std::string frame) { m_tileEvent = std::move(frame); }
    std::string getTileBadge() const { return m_tileBadge; }
    // Filled from the key "badge", which lacks the "tile_" prefix of its neighbours.
    void setTileBadge(std::string frame) { m_tileBadge = std::move(frame); }
    std::string getTileLine() const { return m_tileLine; }
    void setTileLine(std::string frame) { m_tileLine = std::move(frame); }
    std::string getTileError() const { return m_tileError; }
    void setTileError(std::string frame) { m_tileError = std::move(frame); }
    std::string getTileLoading() const { return m_tileLoading; }
    void setTileLoading(std::string frame) { m_tileLoading = std::move(frame); }

    /// In the order in which a run shows them.
    std::vector<ThemeBgModel> backgrounds;

private:
    // Also what `readTheme` sets when the file gives no integer ID.
    int m_id = 0;
    // Keeps its default when "score_color" starts with fewer than three integers.
    engine::Color m_scoreColor;
    // Fully opaque unless the file says otherwise.
    int m_scoreOpacity = 255;
    bool m_isCartoon = false;
    // The plain themes that replace an unreadable file keep this value, so they are open unless a
    // stored lock closes them.
    bool m_isLocked = false;
    int m_unlockVal = 0;
    // This and the other texts are empty when the theme file has no such member.
    std::string m_avatarIcon;
    std::string m_name;
    std::string m_tilePlist;
    std::string m_tileStart;
    std::string m_tileShort;
    std::string m_tilePress;
    std::string m_tileLong;
    std::string m_tileLongHead;
    std::string m_tileLongCircle;
    std::string m_tileLongPressTop;
    bool m_hasTileLongParticle = false;
    std::string m_tileLongParticle;
    std::string m_spot;
    std::string m_spot1;
    std::string m_spot2;
    std::string m_tileEvent;
    std::string m_tileBadge;
    std::string m_tileLine;
    std::string m_tileError;
    std::string m_tileLoading;
};
