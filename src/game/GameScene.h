#pragma once

#include <vector>

#include "base/BasicScene.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

class GameProgressBar;
class SongData;
class ThemeParticleModel;
class TilesView;

enum class GAME_PLAY_TIPS_TYPE { SpeedUp = 0, EndlessTiles = 1 };

/// The scene in which the catalogue's current song is played: the board with its background,
/// progress bar and score. It offers revives, and at the end pays, saves and opens the results.
/// Screens reach it through `startSong`.
class GameScene : public BasicScene {
public:
    static GameScene* createScene();

    void initData() override;
    void initRes() override;
    void screenAdaptation() override {}
    void onClickKeyBack(engine::KeyCode) override {}

    /// Ends the run; only the first call counts.
    void gameOver(bool showFullAd);

    TilesView* board() const { return m_tilesView; }
    SongData* getSongRecord() const { return m_songRecord; }
    void setSongRecord(SongData* song) { m_songRecord = song; }
    int getScore() const { return m_score; }
    void setScore(int score) { m_score = score; }
    int getTiles() const { return m_tiles; }
    void setTiles(int tiles) { m_tiles = tiles; }
    int getReliveTimes() const { return m_reliveTimes; }
    void setReliveTimes(int times) { m_reliveTimes = times; }
    int getBgIndex() const { return m_bgIndex; }
    void setBgIndex(int index) { m_bgIndex = index; }

protected:
    void onEnterTransitionFinished() override;

private:
    // Building the screen.
    void setUpRun();
    void addBackground();
    void addBgParticle(engine::ParticleSystem* system, const ThemeParticleModel& model);
    /// From the window's top to the progress bar, which stays clear of a notch.
    float topMargin() const;
    float topMargin(int notch) const;
    void addProgressBar();
    void addScoreLabel();
    void addBadgeCounter();
    void addBoard();
    void logSongEvent(const char* name) const;

    // The run.
    void onGameStart();
    void onGameScoring();
    void onGameProgressing();
    void onGameOver();
    void offerRevive();
    void revive(bool isPaid);
    int finishChallengeDay();
    void saveRecord(int stars);
    void publishResults(int stars, bool isNewRecord) const;
    bool beatsRecord() const;
    void onGameOverCallback();

    // Achievements; see GameSceneAchievements.cpp.
    void checkRealtimeAchievements();
    void checkNewRecord();

    // Effects; see GameSceneEffects.cpp.
    void showCrowns(int stars);
    void addCrownGlow(engine::Vec2 position);
    void addCrownSparks(engine::Vec2 position, engine::Vec2 slot);
    void landCrown(int stars);
    void showAmazingTips(int kind);
    void showLabelTilesTips(const GAME_PLAY_TIPS_TYPE& type);
    void changeBackground();
    void onMsgEventBadgeGet(engine::Object* payload);
    void countBadge();

    SongData* m_songRecord = nullptr;
    int m_score = 0;
    int m_tiles = 0;
    int m_reliveTimes = 0;
    int m_bgIndex = 0;
    /// While a new star flies to the bar, whose slots wait for it.
    bool m_crownPending = false;
    bool m_isOver = false;
    std::size_t m_curBgIndex = 0;
    GameProgressBar* m_progressBar = nullptr;
    engine::Label* m_scoreLabel = nullptr;

    // What the achievement checks have seen so far.
    int m_runMaxStars = 0;
    int m_runMaxScore = 0;
    int m_runMaxTotalStars = 0;
    bool m_runNewRecord = false;

    TilesView* m_tilesView = nullptr;
    engine::Sprite* m_bgSprite = nullptr;
    std::vector<engine::Ref<engine::ParticleSystem>> m_bgParticles;
    /// Both null while the badge counter is not shown.
    engine::Sprite* m_badgeIcon = nullptr;
    engine::Label* m_badgeLabel = nullptr;
};
