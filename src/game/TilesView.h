#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/TileNode.h"
#include "song/SongData.h"
#include "song/SongTileList.h"

/// The board of one run. It deals the current song's tiles into four columns and scrolls them,
/// counts tiles and points, and stops at a miss, a wrong touch or the end of the song.
class TilesView : public engine::Layer {
public:
    using Callback = std::function<void(TilesView*)>;

    static TilesView* create();
    TilesView();
    bool init() override;

    /// Makes the next tile of a stopped board restart the run.
    void relive();
    /// Shows a short banner on the running scene.
    static void showChallengeTips(const std::string& text, float y, float duration);

    /// The tiles on the board, oldest first.
    const std::vector<TileNode*>& tiles() const { return m_tiles; }
    int getLeftTileCountOnLayer() const { return static_cast<int>(m_tiles.size()); }
    /// The tile of the song to touch next; null when none is on the board.
    TileNode* nextTile() const;
    /// Whether the song is over and the player has touched its every tile.
    bool isEveryTilePlayed() const { return m_isSongFinished && m_playedTiles == m_rowCount; }

    SongData* getSongRecord() const { return m_songRecord; }
    void setSongRecord(SongData* song) { m_songRecord = song; }
    int getTotoalScore() const { return m_totoalScore; }
    void setTotoalScore(int score) { m_totoalScore = score; }
    /// True once the last tile has been dealt, which is before it is played.
    bool getIsSongFinished() const { return m_isSongFinished; }
    void setIsSongFinished(bool finished) { m_isSongFinished = finished; }
    bool getIsGeneratingTiles() const { return m_isGeneratingTiles; }
    void setIsGeneratingTiles(bool generating) { m_isGeneratingTiles = generating; }
    float getHeightForTick() const { return m_heightForTick; }
    void setHeightForTick(float height) { m_heightForTick = height; }
    /// The passes that have been dealt in full.
    int getSongPlayTimes() const { return m_songPlayTimes; }
    void setSongPlayTimes(int times) { m_songPlayTimes = times; }
    int getPlayedTiles() const { return m_playedTiles; }
    void setPlayedTiles(int tiles) { m_playedTiles = tiles; }
    int getScore() const { return m_score; }
    void setScore(int score) { m_score = score; }
    /// Whether the board is scrolling.
    bool getIsGameStarted() const { return m_isGameStarted; }
    void setIsGameStarted(bool started) { m_isGameStarted = started; }
    /// Where the lowest tile came to rest at the last stop.
    engine::Vec2 getReviveAdPos() const { return m_reviveAdPos; }
    void setReviveAdPos(engine::Vec2 position) { m_reviveAdPos = position; }

    /// The start tile, or the restart tile after a revive, was touched.
    Callback getGameStartCallback() const { return m_gameStart; }
    void setGameStartCallback(Callback callback) { m_gameStart = std::move(callback); }
    /// One more tile was played.
    Callback getGameProgressCallback() const { return m_gameProgress; }
    void setGameProgressCallback(Callback callback) { m_gameProgress = std::move(callback); }
    Callback getGameScoringCallback() const { return m_gameScoring; }
    void setGameScoringCallback(Callback callback) { m_gameScoring = std::move(callback); }
    /// The board has stopped and come to rest.
    Callback getGameOverCallback() const { return m_gameOver; }
    void setGameOverCallback(Callback callback) { m_gameOver = std::move(callback); }

protected:
    void onExit() override;

private:
    // Dealing.
    void addStartBlock();
    void showGuide(const TileNode& startTile);
    void dealTiles();
    bool addNextOneBlock();
    void endPass();
    std::int64_t ticksSincePrevious(const SongTileData& record) const;
    bool overlapsPrevious(const SongTileData& record) const;
    int getNextBlockCol(bool overlap) const;
    float nextBlockY(const SongTileData& record) const;
    TileNode* tileFor(SongTileData* record);
    TileNode* adopt(TileNode* tile, int z);
    void place(TileNode* tile, int column, float y);
    std::vector<TileNode*>& poolFor(float tileLength);
    void retire(TileNode* tile);

    // Scrolling and stopping.
    void startScrolling();
    void stopScrolling(float secondsUntilGameOver);
    void updateOne();
    void moveTiles(float distance);
    void speedUp();
    bool retireFallenTiles();
    void stopAndShift(float shift);
    void touchOnError(engine::Vec2 point);
    void showErrorTile(const TileNode& beside, float touchX);
    void slideTiles(float shift, float wait);
    void onGameOver();

    // The tiles' callbacks.
    bool onBlockTouchCheck(const TileNode* tile) const;
    void onBlockTouchStarted(TileNode* tile);
    void onBlockTouchEnded(const TileNode* tile);
    void listenToNextTile();
    void addScore(int points);
    void tell(const Callback& callback);

    SongData* m_songRecord;
    SongTileList* m_tileList;
    /// A column's width and a tile length, in whole points.
    float m_unitW;
    float m_unitH;
    float m_heightForTick;

    int m_totoalScore = 0;
    bool m_isSongFinished = false;
    bool m_isGeneratingTiles = true;
    int m_songPlayTimes = 0;
    int m_playedTiles = 0;
    int m_score = 0;
    bool m_isGameStarted = false;
    engine::Vec2 m_reviveAdPos;
    Callback m_gameStart;
    Callback m_gameProgress;
    Callback m_gameScoring;
    Callback m_gameOver;

    std::vector<TileNode*> m_tiles;
    std::vector<TileNode*> m_shortPool;
    std::vector<TileNode*> m_longPool;
    std::size_t m_recordIndex = 0;
    int m_rowCount = 0;
    // Of the newest tile.
    int m_lastColumn = 0;
    const SongTileData* m_lastRecord = nullptr;
    float m_lastY = 0;
};
