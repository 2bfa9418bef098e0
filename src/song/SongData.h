#pragma once

#include <array>
#include <string>

enum class SongUnlockType { Free = 0, Stars = 1, Diamonds = 2, Video = 3 };

inline constexpr int kMaxStars = 5;
/// What one whole pass of a song earns, and so all that a daily challenge has.
inline constexpr int kOnePassStars = 3;

/// Entry i, times a song's tile count, is the number of tiles from which a run holds i stars.
inline constexpr std::array<float, kMaxStars + 1> tilesStarFactor{0.0f, 0.333333f, 0.666666f,
                                                                  1.0f, 1.5f,      2.0f};

/// The stars for `tiles` tiles passed in a song whose one pass has `tilesCount`.
int starsForTiles(int tiles, int tilesCount);

/// One song of the catalogue with the player's saved record of it.
class SongData {
public:
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    std::string getTitle() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    std::string getAuthor() const { return m_author; }
    void setAuthor(std::string author) { m_author = std::move(author); }
    std::string getFileName() const { return m_fileName; }
    void setFileName(std::string name) { m_fileName = std::move(name); }
    SongUnlockType getUnlockType() const { return m_unlockType; }
    void setUnlockType(SongUnlockType type) { m_unlockType = type; }
    /// The stars needed or the price in diamonds.
    int getUnlockVal() const { return m_unlockVal; }
    void setUnlockVal(int value) { m_unlockVal = value; }
    bool getIsEncrypted() const { return m_isEncrypted; }
    void setIsEncrypted(bool encrypted) { m_isEncrypted = encrypted; }
    int getTilesCount() const { return m_tilesCount; }
    void setTilesCount(int count) { m_tilesCount = count; }
    float getBeatsPerMinute() const { return m_beatsPerMinute; }
    void setBeatsPerMinute(float tempo) { m_beatsPerMinute = tempo; }
    int getTickPerTile() const { return m_tickPerTile; }
    void setTickPerTile(int ticks) { m_tickPerTile = ticks; }
    int getIsFirstSong() const { return m_isFirstSong; }
    void setIsFirstSong(int first) { m_isFirstSong = first; }
    int getMaxScore() const { return m_maxScore; }
    void setMaxScore(int score) { m_maxScore = score; }
    bool getIsLiked() const { return m_isLiked; }
    void setIsLiked(bool liked) { m_isLiked = liked; }
    bool getIsLockedInDB() const { return m_isLockedInDB; }
    void setIsLockedInDB(bool locked) { m_isLockedInDB = locked; }
    int getBestScore() const { return m_bestScore; }
    void setBestScore(int score) { m_bestScore = score; }
    int getBestTiles() const { return m_bestTiles; }
    void setBestTiles(int tiles) { m_bestTiles = tiles; }

    /// The stars of the best run.
    int getStarCount() const { return getStarCountByTiles(m_bestTiles); }
    int getStarCountByTiles(int tiles) const { return starsForTiles(tiles, m_tilesCount); }
    int getNextStarCount(int tiles) const;
    /// The tiles still to pass for the next star; 0 with five stars.
    int getNextStarMoreTilesNeed(int tiles) const;

    bool isAvailableForPlay() const;
    bool getIsLockedActually() const;
    /// Whether diamonds or a video open it.
    bool isForSale() const;

private:
    int m_index = 0;
    int m_id = 0;
    std::string m_title;
    std::string m_author;
    std::string m_fileName;
    SongUnlockType m_unlockType = SongUnlockType::Free;
    int m_unlockVal = 0;
    bool m_isEncrypted = false;
    int m_tilesCount = 0;
    float m_beatsPerMinute = 0;
    int m_tickPerTile = 0;
    int m_isFirstSong = 0;
    int m_maxScore = 0;
    bool m_isLiked = false;
    bool m_isLockedInDB = true;
    int m_bestScore = 0;
    int m_bestTiles = 0;
};
