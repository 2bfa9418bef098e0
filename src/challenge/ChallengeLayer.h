#pragma once

#include "engine/scene/Layer.h"

class ChallengeCalendar;
class ChallengeRewardBar;
class ChallengeSongItem;

/// The home screen's daily-challenge tab: the month's calendar, the song of the selected day and
/// the month's reward boxes.
class ChallengeLayer : public engine::Layer {
public:
    static ChallengeLayer* create();

    ChallengeLayer();
    ~ChallengeLayer() override;

    bool init() override;

private:
    void addCalendar();
    void addSongCard();
    void addRewardBar();
    void fitAboveTabBar();
    void onSelectCallback(ChallengeCalendar* calendar);
    static void onStartCallback(ChallengeSongItem* card);

    /// Holds the calendar, the song card and the reward bar, from the top down.
    engine::Node* m_column = nullptr;
    ChallengeCalendar* m_calendar = nullptr;
    ChallengeSongItem* m_songCard = nullptr;
    ChallengeRewardBar* m_rewardBar = nullptr;
};
