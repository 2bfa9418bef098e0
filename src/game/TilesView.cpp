/*
 * Runs the board: it deals the song's records as tiles above the screen, scrolls them down and
 * takes fallen ones back into pools for reuse. `m_tiles` holds them in the order dealt, and
 * `m_lastY`, `m_lastColumn` and `m_lastRecord` describe the newest, from which the next is placed.
 * A touch on a start tile begins the scrolling, and `updateOne` then drives each tick until a
 * miss, a wrong touch or the end of the song. The board then stops and reports the end after a
 * delay, and `relive` readies the next tile to start it again.
 */
#include "game/TilesView.h"

#include <algorithm>
#include <cmath>

#include "core/CStrinCfg.h"
#include "core/GameData.h"
#include "core/Sounds.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "game/Scrolling.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr int kColumns = 4;
constexpr int kPasses = 2;
constexpr float kSecondsBetweenPasses = 3;
/// In tile lengths a second, added on every tick of the second pass.
constexpr float kSpeedUp = 0.0003f;
/// Tiles are dealt until there are this many and the newest is this many board heights up.
constexpr std::size_t kFewestTiles = 6;
constexpr float kDealHeight = 1.5f;
/// More than are ever on the board, so that scrolling never grows a list.
constexpr std::size_t kTileCapacity = 32;
constexpr float kBlinkSeconds = 1;
constexpr float kShiftSeconds = 0.5f;
constexpr int kGuideTag = 10301;
constexpr const char* kStepTimer = "updateOne";

/// Sounds the error and gives the blink of the tile that shows it.
Action signalError() {
    SongDataManager::shared()->playEffect(sounds::kMistake);
    return blink(kBlinkSeconds, 4);
}

}  // namespace

TilesView* TilesView::create() {
    return make<TilesView>();
}

// Column and tile sizes are cut to whole points. A tile length of 480 and 240 ticks per tile make
// 2 points a tick.
TilesView::TilesView()
    : m_songRecord(SongDataManager::shared()->getSong()),
      m_tileList(SongDataManager::shared()->getSongTileList()),
      m_unitW(std::trunc(SongDataManager::shared()->getBlockUnitWidth())),
      m_unitH(std::trunc(SongDataManager::shared()->getBlockUnitHeight())),
      m_heightForTick(m_unitH / std::max(m_tileList->getTickPerTile(), 1)),
      m_reviveAdPos(PerVec2(1, 1)) {
    for (auto* list : {&m_tiles, &m_shortPool, &m_longPool}) list->reserve(kTileCapacity);
}

bool TilesView::init() {
    addStartBlock();
    dealTiles();
    // Tiles lie above the board, so only a touch that none of them took comes here.
    addListener()->onTouchBegan = [this](const Touch& touch) {
        if (m_isGameStarted && containsWorldPoint(touch.location)) {
            touchOnError(toLocal(touch.location));
        }
        return false;
    };
    return true;
}

void TilesView::onExit() {
    unschedule(kStepTimer);
}

TileNode* TilesView::nextTile() const {
    // Tiles stand in the order they were dealt, so the first that waits is the lowest still to be
    // played.
    const auto found = std::ranges::find_if(m_tiles, &TileNode::isWaiting);
    return found == m_tiles.end() ? nullptr : *found;
}

// Dealing.

void TilesView::addStartBlock() {
    auto* tile = TileNode::create(BlockTypeEnum::Start, 1);
    adopt(tile, 1);
    place(tile, randomBelow(2) + 1, m_unitH);
    tile->addListener();
    if (!GameData::getInstance()->getGuideShown()) showGuide(*tile);
}

void TilesView::showGuide(const TileNode& startTile) {
    constexpr const char* kLayout = "AniGuide.csb";
    GameData::getInstance()->setGuideShown(true);
    Node* guide = UITools::getUIRootNode(kLayout, true);
    if (!guide) return;
    guide->setPosition(startTile.position() + Vec2{m_unitW, m_unitH} * 0.5f);
    addChild(guide, startTile.zOrder() + 10, kGuideTag);
    UITools::playStudioAction(guide, kLayout, "Ani_Click", true);
}

void TilesView::dealTiles() {
    while (m_lastY < kDealHeight * height() || m_tiles.size() < kFewestTiles) {
        // A finished song has no more records, and the loop would never end without this.
        if (!addNextOneBlock()) break;
    }
    // A quick player may have played every tile that there was.
    if (m_isGameStarted) listenToNextTile();
}

bool TilesView::addNextOneBlock() {
    if (!m_isSongFinished && m_recordIndex >= m_tileList->size()) endPass();
    SongTileData* record = m_isSongFinished ? nullptr : m_tileList->at(m_recordIndex);
    if (!record) return false;

    // Column and height are worked out from the previous tile, so they come before `place` and
    // `m_lastRecord` move on to this one.
    const int column = getNextBlockCol(overlapsPrevious(*record));
    const float y = nextBlockY(*record);
    TileNode* tile = tileFor(record);
    tile->setRowIndex(++m_rowCount);
    place(tile, column, y);
    m_lastRecord = record;
    ++m_recordIndex;
    return true;
}

void TilesView::endPass() {
    const auto* songs = SongDataManager::shared();
    if (songs->getIsCurrentDailyChallenge()) {
        m_isSongFinished = true;
        return;
    }
    m_recordIndex = 0;
    // After the first pass this is 1, which brings on the second and lets `speedUp` begin. That
    // happens once the pass has been dealt, while its last tiles may still be on their way down.
    ++m_songPlayTimes;
    m_isSongFinished = m_songPlayTimes >= kPasses && !songs->getIsEndlessModeSupport();
}

/// In 64 bits, since a song file may hold any ticks.
std::int64_t TilesView::ticksSincePrevious(const SongTileData& record) const {
    return std::int64_t{record.getStartTick()} - m_lastRecord->getStartTick();
}

bool TilesView::overlapsPrevious(const SongTileData& record) const {
    // With 240 ticks per tile, a record starting 60 ticks after one of 120 overlaps it; at 120
    // ticks it does not, nor does any record after one of 240 or more.
    return m_lastRecord && m_lastRecord->getDurationTick() < m_tileList->getTickPerTile() &&
           ticksSincePrevious(record) < m_lastRecord->getDurationTick();
}

/// Never the newest tile's column; for an overlap, the one that suits the other hand.
int TilesView::getNextBlockCol(bool overlap) const {
    // After column 3 an overlap gives 1; otherwise 0, 1 or 2 comes up.
    return (m_lastColumn + (overlap ? 2 : 1 + randomBelow(kColumns - 1))) % kColumns;
}

float TilesView::nextBlockY(const SongTileData& record) const {
    // The second and third passes begin after a gap of three seconds of scrolling; later ones
    // follow without it.
    const bool followsGap = m_recordIndex == 0 && (m_songPlayTimes == 1 || m_songPlayTimes == 2);
    const float speed = SongDataManager::shared()->getBlockMoveSpeed();
    const float gap = followsGap ? kSecondsBetweenPasses * speed : 0;
    if (m_tiles.empty()) return gap;
    // Start ticks do not compare across passes. When they give no distance, the tile goes directly
    // on top of the newest; otherwise 240 ticks at 2 points each put it 480 points above that
    // tile's foot.
    const std::int64_t ticks = m_recordIndex == 0 ? 0 : ticksSincePrevious(record);
    return m_lastY + gap + (ticks < 1 ? m_tiles.back()->height() : ticks * m_heightForTick);
}

TileNode* TilesView::tileFor(SongTileData* record) {
    auto& pool = poolFor(record->getTileLength());
    // A pooled tile is still a child with its callbacks set, so only a new one is adopted.
    if (pool.empty()) return adopt(TileNode::create(record), 0);
    TileNode* tile = pool.back();
    pool.pop_back();
    tile->updateView(record);
    tile->setVisible(true);
    return tile;
}

TileNode* TilesView::adopt(TileNode* tile, int z) {
    tile->setTouchCheckCallback([this](TileNode* sender) { return onBlockTouchCheck(sender); });
    tile->setTouchStartCallback([this](TileNode* sender) { onBlockTouchStarted(sender); });
    tile->setTouchEndCallback([this](TileNode* sender) { onBlockTouchEnded(sender); });
    addChild(tile, z);
    return tile;
}

void TilesView::place(TileNode* tile, int column, float y) {
    tile->setPosition({column * m_unitW, y});
    tile->setColIndex(column);
    m_tiles.push_back(tile);
    m_lastColumn = column;
    m_lastY = y;
}

std::vector<TileNode*>& TilesView::poolFor(float tileLength) {
    return tileLength < SongTileData::kLongTileLength ? m_shortPool : m_longPool;
}

void TilesView::retire(TileNode* tile) {
    // A finger that still rests on the tile must not reach its next record.
    tile->letGo();
    if (tile->getBlockType() != BlockTypeEnum::Normal) return tile->removeFromParent();
    tile->setVisible(false);
    poolFor(tile->getTileLength()).push_back(tile);
}

// Scrolling and stopping.

void TilesView::startScrolling() {
    m_isGameStarted = true;
    scheduleEachTick(kStepTimer, [this](float) { updateOne(); });
}

void TilesView::stopScrolling(float secondsUntilGameOver) {
    m_isGameStarted = false;
    unschedule(kStepTimer);
    scheduleOnce("onGameOver", secondsUntilGameOver, [this] { onGameOver(); });
}

void TilesView::updateOne() {
    moveTiles(-scrollStep());
    speedUp();
    // Retiring leaves a waiting tile in the list, so a missed one can be found below, and a
    // finished song ends on the same tick that empties the list.
    const bool hasRetired = retireFallenTiles();
    const float unit = SongDataManager::shared()->getBlockUnitHeight();
    if (TileNode* next = nextTile(); next && next->y() <= -unit) {
        next->run(signalError());
        // With a tile length of 480, a tile missed at -485 is shifted by 965 and comes to rest at
        // 480.
        stopAndShift(unit - next->y());
    } else if (m_isSongFinished && m_tiles.empty()) {
        stopAndShift(0);
    } else if (hasRetired && m_isGeneratingTiles) {
        dealTiles();
    }
}

void TilesView::moveTiles(float distance) {
    for (TileNode* tile : m_tiles) tile->setY(tile->y() + distance);
    // The next tile is placed from this height, so it must fall with the tiles.
    m_lastY += distance;
}

void TilesView::speedUp() {
    if (m_songPlayTimes < 1) return;
    auto* songs = SongDataManager::shared();
    songs->setBlockMoveSpeed(songs->getBlockMoveSpeed() + m_unitH * kSpeedUp);
}

bool TilesView::retireFallenTiles() {
    const auto retiresIfFallen = [this](TileNode* tile) {
        if (tile->isWaiting() || tile->y() > -tile->height()) return false;
        retire(tile);
        return true;
    };
    return std::erase_if(m_tiles, retiresIfFallen) > 0;
}

void TilesView::stopAndShift(float shift) {
    stopScrolling(kBlinkSeconds);
    // The tiles have not slid yet, so the shift is added to give the place where the lowest one
    // will rest.
    if (!m_tiles.empty()) m_reviveAdPos = m_tiles.front()->position() + Vec2{0, shift};
    slideTiles(shift, 0);
    if (SongDataManager::shared()->getIsCurrentDailyChallenge() && isEveryTilePlayed()) {
        showChallengeTips(localized("challenge_over_success"), 0.765f * windowSize().height, 0.3f);
    }
}

void TilesView::touchOnError(Vec2 point) {
    const auto beside = std::ranges::find_if(m_tiles, [point](const TileNode* tile) {
        // The whole row counts, whatever the column; a touch level with no waiting tile is
        // ignored.
        return tile->isWaiting() && point.y >= tile->y() && point.y <= tile->y() + tile->height();
    });
    if (beside == m_tiles.end()) return;

    // The slide waits for the blink here, so the end comes half a second later than after a missed
    // tile.
    stopScrolling(kBlinkSeconds + kShiftSeconds);
    showErrorTile(**beside, point.x);
    const float unit = SongDataManager::shared()->getBlockUnitHeight();
    m_reviveAdPos = {nextTile()->x(), unit};
    slideTiles(unit - nextTile()->y(), kBlinkSeconds);
}

void TilesView::showErrorTile(const TileNode& beside, float touchX) {
    // The column width is cut to whole points, so a touch near the right edge can fall past the
    // last column: 749 / 187 gives 4, which becomes 3.
    const int column = std::min(static_cast<int>(touchX / m_unitW), kColumns - 1);
    auto* tile = TileNode::create(BlockTypeEnum::Error, beside.getTileLength());
    add(tile, {column * m_unitW, beside.y()})->run(sequence(signalError(), removeSelf()));
}

void TilesView::slideTiles(float shift, float wait) {
    for (TileNode* tile : m_tiles) {
        tile->run(sequence(delay(wait), moveBy(kShiftSeconds, {0, shift})));
    }
    // This is already the height at which the newest tile will come to rest.
    m_lastY += shift;
}

void TilesView::onGameOver() {
    // The score must be final by now, and a long tile gives its points only when its hold ends.
    for (TileNode* tile : m_tiles) tile->letGo();
    tell(m_gameOver);
}

void TilesView::relive() {
    TileNode* tile = nextTile();
    if (m_isGameStarted || !tile) return;
    // This lets `onBlockTouchCheck` accept a touch while the board stands still.
    tile->enableStartMode();
    if (tile->y() < 0) moveTiles(-tile->y());
    m_reviveAdPos = PerVec2(1, 1);
    // Sliding down after a wrong touch may have left the top of the screen bare.
    dealTiles();
}

void TilesView::showChallengeTips(const std::string& text, float y, float duration) {
    auto* tip = addLabel(director().runningScene(), text, 60, {windowSize().width / 2, y});
    tip->setZOrder(zorder::kGlobalDialog);
    tip->setScale(0.1f);
    tip->run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1), delay(duration),
                      together(scaleTo(0.2f, 2), fadeOut(0.2f)), removeSelf()));
}

// The tiles' callbacks.

bool TilesView::onBlockTouchCheck(const TileNode* tile) const {
    if (tile->getIsPlayed()) return false;
    // After 7 played tiles, row 8 is the one that passes. A tile that starts the run is exempt, as
    // the board is not moving yet.
    return tile->startsRun() || (m_isGameStarted && tile->getRowIndex() == m_playedTiles + 1);
}

void TilesView::onBlockTouchStarted(TileNode* tile) {
    removeChildWithTag(kGuideTag);
    // A normal tile has to be marked as played before it makes this call, or `nextTile` would find
    // the same one again.
    listenToNextTile();
    if (tile->startsRun()) {
        startScrolling();
        tell(m_gameStart);
    }
    if (tile->getBlockType() != BlockTypeEnum::Normal) return;
    // A long tile is scored in `onBlockTouchEnded`, when its bonus is settled, so one press is not
    // counted in both places.
    if (!tile->getIsLongTile()) addScore(tile->getScore());
    ++m_playedTiles;
    tell(m_gameProgress);
}

void TilesView::onBlockTouchEnded(const TileNode* tile) {
    if (tile->getIsLongTile()) addScore(tile->getScore());
}

void TilesView::listenToNextTile() {
    if (TileNode* tile = nextTile()) tile->addListener();
}

void TilesView::addScore(int points) {
    m_score += points;
    tell(m_gameScoring);
}

void TilesView::tell(const Callback& callback) {
    if (callback) callback(this);
}
