#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/InputListener.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"
#include "song/SongTileData.h"

class BlockSpot;
class TileNoteNode;

enum class BlockTypeEnum { Start = 1, Normal = 2, Error = 3 };

/// One tile of the board, placed by its bottom-left corner. It decides whether a touch hits it,
/// sounds its notes and keeps its own score. A normal tile is short, to be tapped, or long, to be
/// held; the board reuses it for one record after another, and it keeps the nodes that it has made.
class TileNode : public engine::Node {
public:
    using CheckCallback = std::function<bool(TileNode*)>;
    using Callback = std::function<void(TileNode*)>;

    /// How far beside a normal tile a touch still takes it: this share of its width on either side,
    /// and of a tile length below and above it. A start tile takes only what touches it.
    static constexpr float kTouchSlackAcross = 0.1f;
    static constexpr float kTouchSlackAlong = 0.5f;

    static TileNode* create(SongTileData* data);
    /// A start tile or an error tile.
    static TileNode* create(const BlockTypeEnum& type, float tileLength);

    TileNode(BlockTypeEnum type, SongTileData* data, float tileLength);
    bool init() override;

    /// Makes a normal tile stand for another record.
    void updateView(SongTileData* data);
    /// Lets the tile take touches until it has been played.
    void addListener();
    /// Makes a normal tile the one that restarts the run after a revive.
    void enableStartMode();
    void setOpacity(std::uint8_t opacity) override;

    bool TouchBegin(const engine::Touch& touch);
    void TouchMoved(const engine::Touch& touch);
    void TouchEnded(const engine::Touch& touch);
    void TouchCancelled(const engine::Touch& touch) { TouchEnded(touch); }

    /// Whether it is a tile of the song that is still to be played.
    bool isWaiting() const { return m_blockType == BlockTypeEnum::Normal && !m_isPlayed; }
    /// Whether a touch on it sets the board in motion.
    bool startsRun() const { return m_blockType == BlockTypeEnum::Start || m_isStartTile; }
    /// Whether a finger is on it and has not finished with it.
    bool isHeld() const { return m_finger.has_value(); }

    BlockTypeEnum getBlockType() const { return m_blockType; }
    void setBlockType(BlockTypeEnum type) { m_blockType = type; }
    SongTileData* getTileData() const { return m_tileData; }
    void setTileData(SongTileData* data) { m_tileData = data; }
    /// Its running number in the run, from 1; 0 for the start tile.
    int getRowIndex() const { return m_rowIndex; }
    void setRowIndex(int row) { m_rowIndex = row; }
    int getColIndex() const { return m_colIndex; }
    void setColIndex(int column) { m_colIndex = column; }
    float getTileLength() const { return m_tileLength; }
    void setTileLength(float length) { m_tileLength = length; }
    bool getIsLongTile() const { return m_isLongTile; }
    void setIsLongTile(bool isLong) { m_isLongTile = isLong; }
    /// Whether `enableStartMode` has changed it.
    bool getIsStartTile() const { return m_isStartTile; }
    void setIsStartTile(bool isStart) { m_isStartTile = isStart; }
    float getWidth() const { return width(); }
    void setWidth(float value) { setSize({value, height()}); }
    float getHeight() const { return height(); }
    void setHeight(float value) { setSize({width(), value}); }
    bool getIsPlayed() const { return m_isPlayed; }
    void setIsPlayed(bool played) { m_isPlayed = played; }
    int getScore() const { return m_score; }
    void setScore(int score) { m_score = score; }

    /// Asked before a press counts.
    CheckCallback getTouchCheckCallback() const { return m_touchCheck; }
    void setTouchCheckCallback(CheckCallback callback) { m_touchCheck = std::move(callback); }
    Callback getTouchStartCallback() const { return m_touchStart; }
    void setTouchStartCallback(Callback callback) { m_touchStart = std::move(callback); }
    Callback getTouchEndCallback() const { return m_touchEnd; }
    void setTouchEndCallback(Callback callback) { m_touchEnd = std::move(callback); }

    /// Ends the touch, if there is one, as if the finger had been lifted.
    void letGo();

protected:
    void onExit() override { unscheduleAll(); }

private:
    static constexpr std::uint8_t kPlayedOpacity = 60;
    /// How far below the top a badge sits.
    static constexpr float kBadgeInset = 75;

    // The views; see TileNodeViews.cpp.
    void initView();
    void initStartView();
    void initNormalView();
    void initErrorView();
    void showBody(const std::string& frameName);
    void stretchOverTile(engine::Sprite* sprite) const;
    void addStartLabel(float fontSize, int z);
    void waitForNotes();
    engine::Sprite* addShadow(float wait);
    void hideStartHints();
    bool drawBadge();
    void collectBadge();

    // Touches.
    engine::Rect hitArea() const;
    void TouchBeginImp(int finger, engine::Vec2 point);
    void pressShort();
    void doTouchComplete();

    // Long tiles; see TileNodeLong.cpp.
    void initLongView();
    void addLongParts();
    void layOutSpots();
    TileNoteNode* spotForTick(int tick);
    void sortNoteSpotsByAppear();
    void pressLong(float touchY);
    void addHoldParts();
    void prepareScoreLabel();
    void spreadSpotsAbove(float cursorY);
    void onLongTileUpdate();
    void soundSpotBelow(float cursorY);
    void completeLong();
    void queueRemainingSpots();
    void endHold();

    BlockTypeEnum m_blockType;
    SongTileData* m_tileData;
    int m_rowIndex = 0;
    int m_colIndex = 0;
    float m_tileLength;
    bool m_isLongTile = false;
    bool m_isStartTile = false;
    bool m_isPlayed = false;
    int m_score = 0;
    CheckCallback m_touchCheck;
    Callback m_touchStart;
    Callback m_touchEnd;

    engine::InputListener* m_listener = nullptr;
    std::optional<int> m_finger;
    bool m_isEndReported = false;
    bool m_isLongCompleted = false;
    /// The height of one tile length.
    float m_unit = 0;

    engine::Sprite* m_body = nullptr;
    engine::Label* m_startLabel = nullptr;
    std::array<engine::Sprite*, 2> m_shadows{};
    engine::Sprite* m_badge = nullptr;

    engine::NineSliceSprite* m_longBody = nullptr;
    engine::NineSliceSprite* m_head = nullptr;
    engine::Sprite* m_circle = nullptr;
    engine::NineSliceSprite* m_line = nullptr;
    BlockSpot* m_blockSpot = nullptr;
    engine::NineSliceSprite* m_fill = nullptr;
    engine::Sprite* m_cursor = nullptr;
    engine::Label* m_scoreLabel = nullptr;

    /// The spots of the record, by tick, and all that the tile has ever made.
    std::vector<TileNoteNode*> m_spots;
    std::vector<TileNoteNode*> m_spotNodes;
    std::size_t m_nextSpot = 0;
};
