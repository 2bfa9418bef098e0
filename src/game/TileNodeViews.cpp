/*
 * Gives a tile the look of its type. `initView` settles the size first, since the views measure
 * themselves by it, and then dresses a start, normal or error tile. A normal tile hides what an
 * earlier record left, may draw a badge, and then shows a short body or the long parts. The badge
 * stays with the tile until it is collected, when it moves to the running scene, or until the tile
 * is dressed anew.
 */
#include "base/LayerParam.h"
#include "core/CStrinCfg.h"
#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Random.h"
#include "game/TileNode.h"
#include "song/SongDataManager.h"
#include "song/SoundNotePlayer.h"
#include "song/ThemeManager.h"

using namespace engine;

namespace {

constexpr const char* kShortFrame = "Tile_Img_Short_%d.png";
constexpr int kBadgeTag = 10202;
constexpr int kBadgePercent = 8;

}  // namespace

void TileNode::initView() {
    // A tile under the long limit is one length high, whatever its record says.
    if (m_tileLength < SongTileData::kLongTileLength) m_tileLength = 1;
    const auto* songs = SongDataManager::shared();
    m_unit = songs->getBlockUnitHeight();
    setSize({songs->getBlockUnitWidth(), m_unit * m_tileLength});
    switch (m_blockType) {
        case BlockTypeEnum::Start: return initStartView();
        case BlockTypeEnum::Normal: return initNormalView();
        case BlockTypeEnum::Error: return initErrorView();
    }
}

void TileNode::initStartView() {
    showBody(themeFrame(kShortFrame));
    addLabel(this, localized("game_start_normal"), 40, size().at({0.5f, 0.69f}))->setVisible(false);
    addStartLabel(45, 1);
    if (!SoundNotePlayer::getInstance()->getIsNotesPreloaded()) waitForNotes();
    m_shadows = {addShadow(0), addShadow(0.4f)};
}

void TileNode::initNormalView() {
    removeChildWithTag(kBadgeTag);
    m_badge = nullptr;
    // The badge is drawn after this, or it would be hidden too; the body and the long parts are
    // shown again by the view that needs them.
    for (const auto& child : children()) child->setVisible(false);
    setOpacity(255);
    const bool hasBadge = drawBadge();
    if (m_tileLength > 1) return initLongView();
    showBody(hasBadge ? "Tile_Event_Short.png" : themeFrame(kShortFrame));
}

void TileNode::initErrorView() {
    const std::string frame = themeFrame("Tile_Img_Error_%d.png");
    m_body = add(NineSliceSprite::fromFrame(frame, {20, 20, 8, 6}), center());
    m_body->setSize(size());
}

void TileNode::showBody(const std::string& frameName) {
    if (!m_body) m_body = add(make<Sprite>(), center());
    m_body->setFrame(frameName);
    m_body->setVisible(true);
    // The scale depends on the size of the frame, so this follows `setFrame`.
    stretchOverTile(m_body);
}

void TileNode::stretchOverTile(Sprite* sprite) const {
    sprite->setPosition(center());
    // An empty frame would divide by zero.
    if (sprite->size().isEmpty()) return;
    sprite->setScale(width() / sprite->width(), height() / sprite->height());
}

void TileNode::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    if (m_body && !m_isLongTile) m_body->setOpacity(opacity);
}

void TileNode::addStartLabel(float fontSize, int z) {
    m_startLabel = addLabel(this, localized("game_start"), fontSize, center());
    m_startLabel->setZOrder(z);
}

void TileNode::waitForNotes() {
    m_startLabel->setVisible(false);
    auto* spinner = add(Sprite::fromFrame("Tile_Img_Loading.png"), {width() / 2, m_unit / 2}, 1);
    spinner->schedule("turn", {.interval = 0.2f, .repeats = 1000},
                      [spinner](float) { spinner->setRotation(spinner->rotation() - 45); });
    notifications().observe(this, msg::kPreloadNotes, [this, spinner](Object*) {
        // The flag is checked again rather than taken from the message, and a tile already played
        // does not get its label back.
        if (m_isPlayed || !SoundNotePlayer::getInstance()->getIsNotesPreloaded()) return;
        m_startLabel->setVisible(true);
        spinner->setVisible(false);
        spinner->unscheduleAll();
    });
}

Sprite* TileNode::addShadow(float wait) {
    auto* shadow = add(Sprite::fromFrame(themeFrame(kShortFrame)), center());
    stretchOverTile(shadow);
    shadow->setVisible(false);
    const Vec2 scale{shadow->scaleX(), shadow->scaleY()};
    // Each round ends swollen and transparent, so the next must begin from the first scale and
    // opacity.
    const auto reset = [shadow, scale] {
        shadow->setScale(scale.x, scale.y);
        shadow->setOpacity(180);
    };
    // Either shadow takes 1.6 seconds a round, 0 + 0.6 + 1 or 0.4 + 0.6 + 0.6, so the two stay 0.4
    // seconds apart.
    auto swell = together(scaleTo(0.6f, 1.2f * scale.x, 1.2f * scale.y), fadeOut(0.6f));
    shadow->run(
        forever(sequence(delay(wait), show(), call(reset), std::move(swell), delay(1 - wait))));
    return shadow;
}

void TileNode::enableStartMode() {
    if (m_blockType != BlockTypeEnum::Normal) return;
    m_isStartTile = true;
    if (!m_startLabel) addStartLabel(39, 2);
    m_startLabel->stopAllActions();
    m_startLabel->setVisible(true);
    m_startLabel->setScale(1);
    // With a tile length of 480 the label stands 48 points up a long tile, near its foot, and 240
    // up a short one.
    m_startLabel->setPosition({width() / 2, (m_isLongTile ? 0.1f : 0.5f) * m_unit});
    m_startLabel->run(forever(sequence(scaleTo(0.5f, 1.05f), scaleTo(0.3f, 0.85f))));
    if (!m_isLongTile) showBody(themeFrame(kShortFrame));
}

void TileNode::hideStartHints() {
    for (Node* hint : std::initializer_list<Node*>{m_startLabel, m_shadows[0], m_shadows[1]}) {
        if (!hint) continue;
        // A shadow's loop shows it again on each round, so hiding it without stopping it would not
        // last.
        hint->stopAllActions();
        hint->setVisible(false);
    }
}

bool TileNode::drawBadge() {
    auto* songs = SongDataManager::shared();
    const int quota = songs->getBadgeNeedCount();
    const bool mayCarry = quota > 0 && !songs->getIsCurrentDailyChallenge() &&
                          GameData::getInstance()->isEventActive();
    // A roll of 8 gives a badge and 9 does not. The quota falls when the badge is dealt, so one
    // that goes uncollected is not given back here.
    if (!mayCarry || randomInt(1, 100) > kBadgePercent) return false;
    songs->setBadgeNeedCount(quota - 1);
    m_badge = add(Sprite::fromFrame("Tile_Event_Badge.png"), {width() / 2, height() - kBadgeInset},
                  zorder::kFlyingEffect);
    m_badge->setTag(kBadgeTag);
    return true;
}

void TileNode::collectBadge() {
    // The pointer is cleared at once, so further calls, as on the later ticks of a hold, do
    // nothing. Once in the scene, the badge is out of reach of the clearing in `initNormalView`.
    Sprite* badge = std::exchange(m_badge, nullptr);
    if (!badge) return;
    UITools::changeParent(badge, director().runningScene(), zorder::kFlyingEffect);
    notifications().post(msg::kEventBadgeGet, LayerParam::create(badge));
}
