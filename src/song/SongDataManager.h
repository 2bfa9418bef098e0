#pragma once

#include <deque>
#include <vector>

#include "engine/base/Object.h"
#include "song/SongData.h"
#include "song/SongTileList.h"

/// The song catalogue with the player's records and stars, and the keeper of the song being
/// played: its tiles, its speed and its sounds.
class SongDataManager : public engine::Object {
public:
    /// `_instance`, which the first call creates and initialises.
    static SongDataManager* shared();
    static SongDataManager* _instance;

    SongDataManager();
    /// False, with one line in the log that names the file, when the catalogue is missing or holds
    /// no song.
    bool init() override;

    // The catalogue.
    const std::vector<SongData*>& getSongDataList() const { return m_catalogue; }
    int getSongCount() const { return m_songCount; }
    void setSongCount(int count) { m_songCount = count; }
    std::vector<SongData*> getSongsByUnlockStars(int stars) const;
    /// Null only when the catalogue offers nothing but songs that wait for stars.
    SongData* getNextSongAtStart() const;
    SongData* getNextSongAtOver(int position) const;
    SongData* getHomeSelectSong() const { return m_homeSelectSong; }
    void setHomeSelectSong(SongData* song);

    // Records and stars.
    void saveRecord(const SongData* song);
    /// Keeps a better run; true when that raised the star level. A run that steps the level raises
    /// it by one at the most; one that does not, a daily challenge's, leaves the total and the
    /// level as the next start would read them.
    bool saveBestRecord(int id, int tiles, int score, bool stepsLevel);
    void saveIsLocked(int id, bool locked);
    void saveIsLiked(int id, bool liked);
    void unlockAllSongs(bool withRecords);
    int getTotalStarsNum() const { return m_totalStarsNum; }
    void setTotalStarsNum(int stars) { m_totalStarsNum = stars; }
    int getCurStarsLevelIndex() const { return m_curStarsLevelIndex; }
    void setCurStarsLevelIndex(int index) { m_curStarsLevelIndex = index; }
    int getCurLevelStars() const;
    int getNextLevelStars() const;

    // The current song.
    /// Makes a song current and loads its tiles and notes. Null for an unknown ID, which leaves
    /// no song current, and for a missing or damaged file, which changes nothing.
    SongData* loadSong(int id);
    SongData* getSong() const { return m_song; }
    void setSong(SongData* song) { m_song = song; }
    SongTileList* getSongTileList() { return &m_tileList; }
    bool getIsCurrentDailyChallenge() const { return m_isCurrentDailyChallenge; }
    void setIsCurrentDailyChallenge(bool challenge) { m_isCurrentDailyChallenge = challenge; }
    bool getIsEndlessModeSupport() const { return m_isEndlessModeSupport; }
    void setIsEndlessModeSupport(bool endless) { m_isEndlessModeSupport = endless; }
    bool getIsListening() const { return m_isListening; }
    void setIsListening(bool listening) { m_isListening = listening; }
    void stopPlay() { m_isListening = false; }
    /// Event badges still to be placed on tiles in this run.
    int getBadgeNeedCount() const { return m_badgeNeedCount; }
    void setBadgeNeedCount(int count) { m_badgeNeedCount = count; }

    // The board.
    float getBlockUnitWidth() const { return m_blockUnitWidth; }
    void setBlockUnitWidth(float width) { m_blockUnitWidth = width; }
    float getBlockUnitHeight() const { return m_blockUnitHeight; }
    void setBlockUnitHeight(float height) { m_blockUnitHeight = height; }
    /// Points a second.
    float getBlockMoveSpeed() const { return m_blockMoveSpeed; }
    void setBlockMoveSpeed(float speed);
    float getSecondPerTick() const { return m_secondPerTick; }

    // Sound.
    int playEffect(const char* file);
    void stopEffect(int id);
    /// The next note of the button melody.
    void playClickEffect();
    int getShortSongIndex() const { return m_shortSongIndex; }
    void setShortSongIndex(int index) { m_shortSongIndex = index; }
    void playSongNote(const SongNoteData* note);
    void addBackgroundNotePlaying(float delay, const SongNoteData* note);
    bool hasDelayedNotes() const { return !m_delayedNotes.empty(); }

private:
    struct DelayedNote {
        float delay;
        int note;
    };

    bool readCatalogue();
    void countTotalStars();
    void calculateStarsLevel();
    void addStars(int stars);
    void followStarsLevel();
    int levelStars(std::size_t index) const;
    SongData* findSong(int id) const;
    bool loadTiles(SongData& song);
    void stepDelayedNotes();

    /// A deque, so that the songs never move.
    std::deque<SongData> m_songs;
    std::vector<SongData*> m_catalogue;
    int m_songCount = 0;
    SongData* m_homeSelectSong = nullptr;
    int m_totalStarsNum = 0;
    std::vector<int> m_starLevels;
    int m_curStarsLevelIndex = 0;

    SongData* m_song = nullptr;
    SongTileList m_tileList;
    bool m_hasTiles = false;
    bool m_isCurrentDailyChallenge = false;
    bool m_isEndlessModeSupport = false;
    bool m_isListening = false;
    int m_badgeNeedCount = 0;

    float m_blockUnitWidth;
    float m_blockUnitHeight;
    float m_blockMoveSpeed = 0;
    float m_secondPerTick = 0;

    int m_shortSongIndex = 0;
    std::vector<DelayedNote> m_delayedNotes;
};
