#pragma once

#include "engine/scene/Layer.h"

class ChallengeCalendar;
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
    void onSelectCallback(ChallengeCalendar* calendar);
    static void onStartCallback(ChallengeSongItem* card);

    ChallengeCalendar* m_calendar = nullptr;
    ChallengeSongItem* m_songCard = nullptr;
};
