/*
 * A two-part tab strip whose tab index doubles as a SongRankType, so the typed getter and setter
 * are plain casts around the TabStrip selection.
 */
#pragma once

#include <array>

#include "home/TabStrip.h"

// The values are tab indices and are also stored as numbers in GameData, so they have to stay 0
// and 1.
enum class SongRankType { All = 0, Liked = 1 };

/// The switch above the song list, between all songs and the liked ones.
class SongListRankTab : public TabStrip {
public:
    static SongListRankTab* create(engine::Size size, SongRankType selected);
    SongListRankTab(engine::Size size, SongRankType selected);
    bool init() override;

    SongRankType getSelectedTabType() const { return static_cast<SongRankType>(selectedTab()); }
    void setSelectedTabType(SongRankType tab) { setSelectedTab(static_cast<int>(tab)); }

protected:
    void updateSelectView() override;

private:
    struct Half {
        engine::Node* background = nullptr;
        engine::Node* highlight = nullptr;
        engine::Node* label = nullptr;
    };

    Half addHalf(const std::string& textKey, bool isLeft);
    engine::Node* addHalfPicture(const std::string& frameName, bool isLeft);

    std::array<Half, 2> m_halves;
};
