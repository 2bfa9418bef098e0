/*
 * Builds a long tile's parts and runs the hold on it. Notes with the same tick share one spot, and
 * the spots stand in tick order, with `m_nextSpot` at the first that has not sounded. A press
 * places the cursor, moves the spots above it and starts a timer that lifts the cursor and sounds
 * the spots it reaches. At the top the tile gains its bonus and hands the notes still silent to
 * `SongDataManager`.
 */
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "game/BlockSpot.h"
#include "game/Scrolling.h"
#include "game/TileNode.h"
#include "game/TileNoteNode.h"
#include "song/SongDataManager.h"
#include "song/ThemeManager.h"

using namespace engine;

namespace {

constexpr const char* kHoldTimer = "hold";
/// In the cursor's own points: how far its tip is above the finger, and above the fill's end.
constexpr float kCursorReach = 180;
constexpr float kCursorCap = 32;
/// In tile lengths.
constexpr float kHighestCursorStart = 1.25f;

/// What holding a tile to its top adds to the point for pressing it.
int holdBonus(float tileLength) {
    // A length of 2.5 gives 3 points, and the label then reads "/4".
    return static_cast<int>(std::ceil(tileLength));
}

NineSliceSprite* standingSlice(const std::string& frameName, Rect capInsets = {}) {
    auto* sprite = NineSliceSprite::fromFrame(frameName, capInsets);
    sprite->setAnchorPoint(anchor::bottom);
    return sprite;
}

void setAllVisible(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes) node->setVisible(visible);
}

}  // namespace

// A reused tile has had its children hidden, and its body may still be faded by `endHold`, so both
// are set back here.
void TileNode::initLongView() {
    m_isLongTile = true;
    if (!m_longBody) addLongParts();
    setAllVisible({m_longBody, m_head, m_circle, m_line}, true);
    m_longBody->setOpacity(255);
    m_longBody->setSize(size());
    m_line->setSize({m_line->width(), height() - 170});
    layOutSpots();
}

void TileNode::addLongParts() {
    const Vec2 foot{width() / 2, 0};
    m_longBody = add(standingSlice(themeFrame("Tile_Img_Long_%d.png"), {25, 25, 6, 4}), foot);
    m_head = add(standingSlice(themeFrame("Tile_Img_Long_Head_%d.png"), {22, 0, 2, 34}), foot);
    m_head->setSize({width(), 617});
    m_circle = add(Sprite::fromFrame("Tile_Img_Circle.png"), foot + Vec2{0, 83});
    m_line = add(standingSlice("Tile_Img_Line.png"), foot + Vec2{0, 132});
    m_blockSpot = add(BlockSpot::create(), foot, 2);
}

void TileNode::layOutSpots() {
    m_spots.clear();
    m_nextSpot = 0;
    for (const SongNoteData& note : m_tileData->notes) {
        spotForTick(note.tick)->notes.push_back(&note);
    }
    // Whatever order the notes come in, `soundSpotBelow` walks the spots from the front and
    // `spreadSpotsAbove` takes the last for the highest.
    sortNoteSpotsByAppear();
}

TileNoteNode* TileNode::spotForTick(int tick) {
    const auto found = std::ranges::find(m_spots, tick, &TileNoteNode::getAppearTick);
    if (found != m_spots.end()) return *found;
    if (m_spots.size() == m_spotNodes.size()) {
        m_spotNodes.push_back(add(TileNoteNode::create(), {}));
    }
    // `m_spots` uses the first nodes of `m_spotNodes`, so its size before the insertion is the
    // index of the next free node.
    TileNoteNode* spot = m_spots.emplace_back(m_spotNodes[m_spots.size()]);
    spot->notes.clear();
    spot->setAppearTick(tick);
    spot->setVisible(false);
    // Tick 120 of a record 480 ticks long stands a quarter of the way up. The `max` keeps a record
    // without length from dividing by zero.
    spot->setPosition({width() / 2, height() * tick / std::max(m_tileData->getDurationTick(), 1)});
    return spot;
}

void TileNode::sortNoteSpotsByAppear() {
    std::ranges::sort(m_spots, {}, &TileNoteNode::getAppearTick);
}

void TileNode::pressLong(float touchY) {
    if (!m_fill) addHoldParts();
    setAllVisible({m_fill, m_cursor}, true);
    const float reach = kCursorReach * m_cursor->scaleY();
    // A touch below the foot counts as one on it. With a tile length of 480 and an unscaled
    // cursor, a touch at 100 puts the tip at 280, while one at 500 is held to 600.
    const float cursorY =
        std::min({std::max(touchY, 0.0f) + reach, height(), kHighestCursorStart * m_unit});
    m_cursor->setY(cursorY);
    m_fill->setSize({width(), cursorY - kCursorCap * m_cursor->scaleY()});
    prepareScoreLabel();
    // This comes before any sounding: a spot at tick 0 moves to the cursor itself and so sounds at
    // once.
    spreadSpotsAbove(cursorY);
    // The notes at the cursor sound with the touch, as a short tile's do, not a tick later.
    m_blockSpot->setY(cursorY);
    soundSpotBelow(cursorY);
    scheduleEachTick(kHoldTimer, [this](float) { onLongTileUpdate(); });
}

void TileNode::addHoldParts() {
    const Vec2 foot{width() / 2, 0};
    m_fill = add(standingSlice(themeFrame("Tile_Img_Pressed_%d.png"), {18, 16, 2, 2}), foot, 1);
    m_cursor = add(Sprite::fromFrame(themeFrame("Tile_Img_Top_%d.png")), foot, 1);
    m_cursor->setAnchorPoint(anchor::top);
    if (m_cursor->width() > 0) m_cursor->setScale((width() + 2) / m_cursor->width());
    m_scoreLabel = Label::withCharacterMap("", "fonts/long_tile_score.png", {51, 87}, '/');
    addChild(m_scoreLabel, 2);
}

void TileNode::prepareScoreLabel() {
    const auto* themes = ThemeManager::getInstance();
    // Actions left from the last hold would go on changing the scale and opacity set below.
    m_scoreLabel->stopAllActions();
    // The strip draws its "/" as a plus.
    m_scoreLabel->setText(format("/%d", holdBonus(m_tileLength) + 1));
    m_scoreLabel->setColor(themes->getThemeScoreColor());
    m_scoreLabel->setOpacity(themes->getThemeScoreOpacity());
    m_scoreLabel->setScale(0.9f);
    m_scoreLabel->setPosition({width() / 2, height() + m_scoreLabel->height() / 2 + 20});
    m_scoreLabel->setVisible(false);
}

/// The notes keep their timing from the press on, unless they would run too far past the top.
void TileNode::spreadSpotsAbove(float cursorY) {
    if (m_spots.empty()) return;
    const float lastY = m_spots.back()->y();
    const bool overruns = cursorY + lastY > 1.25f * height();
    // With height 1000, width 200, the cursor at 400 and the last spot at 900, the factor is 650 /
    // 900 and puts that spot at 1050, just past the top. `lastY` is not zero here, because the
    // cursor is no higher than the tile and cannot overrun by itself.
    const float factor = overruns ? (height() + 0.25f * width() - cursorY) / lastY : 1;
    for (TileNoteNode* spot : m_spots) {
        spot->setY(cursorY + factor * spot->y());
        spot->setVisible(spot->y() <= height());
    }
}

void TileNode::onLongTileUpdate() {
    // The cursor climbs as fast as the tile falls, and so stays by the finger.
    const float reached = m_cursor->y() + scrollStep();
    soundSpotBelow(reached);
    if (reached >= height()) completeLong();

    const float cursorY = std::min(reached, height());
    const float fillHeight = cursorY + 1 - kCursorCap * m_cursor->scaleY();
    m_cursor->setY(cursorY);
    m_blockSpot->setY(cursorY);
    m_fill->setSize({width(), fillHeight});
    if (fillHeight >= height() - kBadgeInset) collectBadge();
}

void TileNode::soundSpotBelow(float cursorY) {
    // At most one spot sounds per call; if the cursor passes two in one step, the second is left
    // for a later call or for `queueRemainingSpots`.
    if (m_nextSpot == m_spots.size() || cursorY < m_spots[m_nextSpot]->y()) return;
    TileNoteNode* spot = m_spots[m_nextSpot++];
    for (const SongNoteData* note : spot->notes) SongDataManager::shared()->playSongNote(note);
    spot->setVisible(false);
    m_blockSpot->startSpot();
}

void TileNode::completeLong() {
    m_isLongCompleted = true;
    m_score += holdBonus(m_tileLength);
    m_scoreLabel->setVisible(true);
    m_scoreLabel->run(sequence(scaleTo(0.15f, 1.05f), scaleTo(0.3f, 0.85f), fadeTo(0.5f, 80)));
    queueRemainingSpots();
    doTouchComplete();
}

void TileNode::queueRemainingSpots() {
    auto* songs = SongDataManager::shared();
    for (; m_nextSpot < m_spots.size(); ++m_nextSpot) {
        TileNoteNode* spot = m_spots[m_nextSpot];
        // A spot 50 points above the top, at 500 points a second, sounds after 0.1 seconds, as if
        // the cursor climbed on.
        const float wait = (spot->y() - height()) / songs->getBlockMoveSpeed();
        for (const SongNoteData* note : spot->notes) songs->addBackgroundNotePlaying(wait, note);
        spot->setVisible(false);
    }
}

void TileNode::endHold() {
    unschedule(kHoldTimer);
    // A hold given up early keeps its parts in view; the faded look is for one held to the top.
    if (!m_isLongCompleted) return;
    setAllVisible({m_head, m_circle, m_line, m_fill, m_cursor}, false);
    m_longBody->setOpacity(kPlayedOpacity);
}
