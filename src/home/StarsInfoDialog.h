#pragma once

#include <vector>

#include "base/BannerDialog.h"

class SongData;

/// Shows the player's stars against the next star level, and the songs which that level unlocks.
class StarsInfoDialog : public BannerDialog {
public:
    StarsInfoDialog();
    void initView() override;

private:
    bool isAtTopLevel() const { return m_totalStars >= m_nextLevelStars; }
    float percentToNextLevel() const;

    void addTitle();
    void addProgress();
    void addCount(engine::Node* bar);
    void addHeading();
    void addSongs();

    int m_totalStars;
    int m_levelStars;
    int m_nextLevelStars;
    std::vector<SongData*> m_songs;
};
