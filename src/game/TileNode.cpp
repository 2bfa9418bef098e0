/*
 * Turns touches into presses and holds of a single tile. A touch inside the hit area reaches
 * TouchBeginImp, which may still ignore it; otherwise it records the finger, marks the tile as
 * played and sounds a short or long press. Lifting that finger, sliding it out or calling letGo
 * ends the press in doTouchComplete. m_finger links the two halves, and updateView resets the tile
 * for new data.
 */
#include "game/TileNode.h"

#include "song/SongDataManager.h"
#include "song/SoundNotePlayer.h"

using namespace engine;

namespace {

/// Notes this close to a short tile's start sound with the touch.
constexpr int kLastImmediateTick = 10;
/// In tile lengths above a long tile's bottom.
constexpr float kHighestLongPress = 1.6f;

}  // namespace

TileNode* TileNode::create(SongTileData* data) {
    return make<TileNode>(BlockTypeEnum::Normal, data, data->getTileLength());
}

TileNode* TileNode::create(const BlockTypeEnum& type, float tileLength) {
    return make<TileNode>(type, nullptr, tileLength);
}

TileNode::TileNode(BlockTypeEnum type, SongTileData* data, float tileLength)
    : m_blockType(type), m_tileData(data), m_tileLength(tileLength) {}

bool TileNode::init() {
    initView();
    return true;
}

// Clears the state of the last use before the view is built again. The block type and the touch
// callbacks are not reset here.
void TileNode::updateView(SongTileData* data) {
    m_finger.reset();
    m_isPlayed = m_isEndReported = m_isLongCompleted = m_isLongTile = m_isStartTile = false;
    m_rowIndex = m_colIndex = m_score = 0;
    m_tileData = data;
    m_tileLength = data->getTileLength();
    initView();
}

void TileNode::addListener() {
    if (m_listener) return;
    // The qualified name calls the base class; a plain addListener() would call this method again.
    m_listener = Node::addListener();
    m_listener->onTouchBegan = [this](const Touch& touch) { return TouchBegin(touch); };
    m_listener->onTouchMoved = [this](const Touch& touch) { TouchMoved(touch); };
    m_listener->onTouchEnded = [this](const Touch& touch) { TouchEnded(touch); };
    m_listener->onTouchCancelled = [this](const Touch& touch) { TouchCancelled(touch); };
}

// A start tile takes touches on its exact area. Others get slack on both sides, hence the factor
// 2: a slack of 0.1 on a width of 100 reaches from -10 to 110.
Rect TileNode::hitArea() const {
    if (m_blockType == BlockTypeEnum::Start) return Rect::of(size());
    return {-kTouchSlackAcross * width(), -kTouchSlackAlong * m_unit,
            (1 + 2 * kTouchSlackAcross) * width(), height() + 2 * kTouchSlackAlong * m_unit};
}

bool TileNode::TouchBegin(const Touch& touch) {
    const bool isLoading = m_blockType == BlockTypeEnum::Start &&
                           !SoundNotePlayer::getInstance()->getIsNotesPreloaded();
    if (!isVisible() || m_blockType == BlockTypeEnum::Error || isLoading) return false;
    const Vec2 point = toLocal(touch.location);
    if (!hitArea().contains(point)) return false;
    TouchBeginImp(touch.id, point);
    return true;
}

// The tile also takes fingers that press nothing, and those must not end the hold of another.

void TileNode::TouchMoved(const Touch& touch) {
    // An empty m_finger equals no touch id, so a tile that is not held ignores moves.
    if (m_finger == touch.id && !hitArea().contains(toLocal(touch.location))) doTouchComplete();
}

void TileNode::TouchEnded(const Touch& touch) {
    if (m_finger == touch.id) doTouchComplete();
}

void TileNode::letGo() {
    if (isHeld()) doTouchComplete();
}

void TileNode::TouchBeginImp(int finger, Vec2 point) {
    // A refusal here changes nothing on the tile, so a later touch can still press it.
    if (isHeld() || (m_touchCheck && !m_touchCheck(this))) return;
    // With m_unit at 200, a long tile ignores presses above 320.
    if (m_isLongTile && point.y > kHighestLongPress * m_unit) return;
    m_isPlayed = true;
    m_finger = finger;
    if (m_blockType == BlockTypeEnum::Normal) ++m_score;
    if (m_isLongTile) {
        pressLong(point.y);
    } else {
        pressShort();
    }
    if (m_touchStart) m_touchStart(this);
    hideStartHints();
}

void TileNode::pressShort() {
    m_body->setOpacity(kPlayedOpacity);
    // Tiles made from a type alone have no data, so they get the played look but neither notes nor
    // a badge.
    if (!m_tileData) return;
    auto* songs = SongDataManager::shared();
    for (const SongNoteData& note : m_tileData->notes) {
        if (note.tick <= kLastImmediateTick) {
            songs->playSongNote(&note);
        } else {
            // Later notes are delayed by their tick: at 0.005 seconds per tick, tick 120 sounds
            // after 0.6 seconds.
            songs->addBackgroundNotePlaying(songs->getSecondPerTick() * note.tick, &note);
        }
    }
    collectBadge();
}

void TileNode::doTouchComplete() {
    m_finger.reset();
    if (!m_isEndReported && m_touchEnd) {
        // Set before the callback, so that the end is reported once even if the callback leads
        // back here; updateView clears it.
        m_isEndReported = true;
        m_touchEnd(this);
    }
    if (m_isLongTile) endHold();
    // The member is already null when the listener is removed, so addListener can attach a new one
    // later.
    removeListener(std::exchange(m_listener, nullptr));
}
