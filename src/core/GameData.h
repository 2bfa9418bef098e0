#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/EventData.h"

class SongData;

/// The player's balances and one-shot flags, the results of the last run, what the home screen
/// remembers while the app runs, and the current timed event.
class GameData {
public:
    /// The scroll offset of a song list that has not been left yet.
    static constexpr float kNoListOffset = 99999;

    static GameData* getInstance();
    void initData();
    void initKey();

    // Values stored as encoded text.
    static int loadIntDataByKey(const std::string& key, int fallback);
    static std::string loadStringDataByKey(const std::string& key, const std::string& fallback);
    static void saveDataByKeyValue(const std::string& key, int value);

    // Balances: never negative, and stored at every change.
    int getDiamondNum() const { return m_diamondNum; }
    void setDiamondNum(int diamonds);
    /// Adds a signed change without telling anyone.
    void addDiamonds(int change);
    /// Adds a signed change and posts it as `msg::kUpdateDiamond`.
    void addDiamondsAndNotify(int change);
    /// Stores diamonds that are yet to be shown, so that the next run has them whatever ends this
    /// one. They join the balance through `deliverDiamonds`.
    void promiseDiamonds(int count);
    void deliverDiamonds(int count);
    int getStarsSec() const { return m_starsSec; }
    void setStarsSec(int stars);

    // Stored flags and counts. Reading one also creates its key.
    bool getGuideShown() const { return m_guideShown; }
    void setGuideShown(bool shown);
    void readGuideShown(bool fallback);
    bool getIsReliveRated() const { return m_isReliveRated; }
    void setIsReliveRated(bool rated);
    void readIsReliveRated(bool fallback);
    /// True until the first result screen was shown.
    bool getFirstEnterReward() const { return m_firstEnterReward; }
    void setFirstEnterReward(bool first);
    void readFirstEnterReward(bool fallback);
    /// True once the event screen's guide was shown.
    bool getShowEventGuide() const { return m_showEventGuide; }
    void setShowEventGuide(bool shown);
    void readShowEventGuide(bool fallback);
    int getGameCount() const { return m_gameCount; }
    void setGameCount(int count);
    void readGameCount(int fallback);
    void updateGameCount(int change);
    /// Raises the count to at least `count`.
    void refreshGameCount(int count);

    // The home screen.
    int getSelectHomeTab() const { return m_selectHomeTab; }
    void setSelectHomeTab(int tab) { m_selectHomeTab = tab; }
    /// 0 for all songs, anything else for the liked ones.
    int getSelectSongListTab() const { return m_selectSongListTab; }
    void setSelectSongListTab(int tab) { m_selectSongListTab = tab; }
    /// Of the selected song-list tab.
    float getHomeListViewOffsetY() const { return m_listOffsets[m_selectSongListTab != 0]; }
    void setHomeListViewOffsetY(float y) { m_listOffsets[m_selectSongListTab != 0] = y; }

    // The last run.
    /// Runs finished since the app started.
    int getGameOverTimes() const { return m_gameOverTimes; }
    void setGameOverTimes(int times) { m_gameOverTimes = times; }
    int getScore() const { return m_score; }
    void setScore(int score) { m_score = score; }
    /// The song that was played, which the catalogue owns.
    SongData* getRecord() const { return m_record; }
    void setRecord(SongData* song) { m_record = song; }
    int getStarsNum() const { return m_starsNum; }
    void setStarsNum(int stars) { m_starsNum = stars; }
    bool getIsNewRecord() const { return m_isNewRecord; }
    void setIsNewRecord(bool isNew) { m_isNewRecord = isNew; }
    bool getIsSongFinished() const { return m_isSongFinished; }
    void setIsSongFinished(bool finished) { m_isSongFinished = finished; }
    int getGameBadgeNum() const { return m_gameBadgeNum; }
    void setGameBadgeNum(int badges) { m_gameBadgeNum = badges; }

    // The timed event; see event/GameDataEvent.cpp.
    EventData getCurEventData() const { return m_curEventData; }
    void setCurEventData(EventData data) { m_curEventData = std::move(data); }
    /// One for each of `kEventBoxes`; empty while there is no event.
    std::vector<ClaimStateEnum> getBoxStateVec() const { return m_boxStateVec; }
    void setBoxStateVec(std::vector<ClaimStateEnum> states) { m_boxStateVec = std::move(states); }
    /// The ready package's folder with a trailing "/"; empty without one.
    std::string getEventResPath() const { return m_eventResPath; }
    void setEventResPath(std::string path) { m_eventResPath = std::move(path); }

    /// Reads the event from the remote configuration, restores its progress, and finds or fetches
    /// its package.
    void initEventData();
    /// The same from a text: the event's id, its package's id, its start and its end, joined by
    /// "-".
    void initEventData(const std::string& eventConfig);
    void onEventResDownloaded(const std::string& storagePath);
    void onEventResDownloadFailed(int errorCode, const std::string& errorText);
    bool isEventActive() const;
    /// Such as "3D 4H" or "5H 20M"; empty outside the event's time.
    std::string getEventLeftTime() const;
    void updateEventBageNum(int change, bool save);
    void updateEventBoxState(int index, ClaimStateEnum state);
    /// Notes in the settings store that a box is claimed, before the diamonds that it pays are
    /// stored there: both go in one transaction, and the event's record, in another file, after
    /// them. The note counts over the record, which a kill may have cut off.
    void noteEventBoxClaim(int index);

private:
    GameData();
    void restoreEventProgress();
    void checkEventPackage();
    void downloadEventPackage();
    void useBuiltInEventArt(const std::string& reason);
    void announceEventPackage(PackageState state);

    int m_diamondNum = 0;
    int m_promisedDiamonds = 0;
    int m_starsSec = 0;
    bool m_guideShown = false;
    bool m_isReliveRated = false;
    bool m_firstEnterReward = true;
    bool m_showEventGuide = false;
    int m_gameCount = 0;

    int m_selectHomeTab = 0;
    int m_selectSongListTab = 0;
    std::array<float, 2> m_listOffsets{};

    int m_gameOverTimes = 0;
    int m_score = 0;
    SongData* m_record = nullptr;
    int m_starsNum = 0;
    bool m_isNewRecord = false;
    bool m_isSongFinished = false;
    int m_gameBadgeNum = 0;

    EventData m_curEventData;
    std::vector<ClaimStateEnum> m_boxStateVec;
    std::string m_eventResPath;
};
