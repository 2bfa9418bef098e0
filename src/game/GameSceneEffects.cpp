/*
 * Plays the scene's visual effects: crowns that fly to the progress bar, praise texts, the change
 * of background and event badges that fly to their counter. Most effects are a node with a
 * sequence of actions that ends by removing it, so nobody has to track them. Some sequences also
 * carry game state: a crown's landing updates the bar and clears `m_crownPending`, the end of the
 * first praise text brings in the next background, and a badge is counted only on arrival.
 */
#include "base/LayerParam.h"
#include "core/GameData.h"
#include "core/PlatformFunc.h"
#include "core/ResourceHandler.h"
#include "core/Sounds.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "core/ZOrder.h"
#include "engine/action/Actions.h"
#include "game/GameProgressBar.h"
#include "game/GameScene.h"
#include "song/SongDataManager.h"
#include "song/ThemeManager.h"

using namespace engine;

namespace {

constexpr const char* kCrownFrame = "game_img_star.png";

/// Adds particles that remove themselves when they have burnt out; null when they are missing.
ParticleSystem* addParticles(Node* parent, const char* file, Vec2 position, int z) {
    auto* system = parent->add(ResourceHandler::getInstance()->createParticle(file), position, z);
    if (system) system->setRemovesWhenFinished(true);
    return system;
}

Sprite* addScaled(Node* parent, const std::string& frameName, Vec2 position, int z, float scale) {
    auto* sprite = parent->add(Sprite::fromFrame(frameName), position, z);
    sprite->setScale(scale);
    return sprite;
}

Action swellAway(float seconds, float scale) {
    return together(scaleTo(seconds, scale), fadeOut(seconds));
}

}  // namespace

void GameScene::showCrowns(int stars) {
    const Vec2 position{width() / 2, m_scoreLabel->y() - 120};
    // Slots are numbered from zero, so the third star flies to slot 2.
    const Vec2 slot = m_progressBar->getPosByStarGlobal(stars - 1);
    const bool endsPass = stars == kOnePassStars || stars == kMaxStars;

    auto* crown = addScaled(this, kCrownFrame, position, 2, 0.1f);
    crown->setTag(stars);
    // The crown reaches its slot after 0.2 + 0.5 + 0.3 = 1 second and lands 0.1 seconds later, or
    // 0.5 when it ends a pass. `m_crownPending` stays set for all that time.
    crown->run(sequence(scaleTo(0.2f, 1), delay(0.5f),
                        together(scaleTo(0.3f, 0.3f), rotateBy(0.3f, -60), moveTo(0.3f, slot)),
                        delay(endsPass ? 0.5f : 0.1f), call([this, stars] { landCrown(stars); }),
                        removeSelf()));
    addCrownSparks(position, slot);
    // Challenges skip the praise, and with it the speed-up tip and the new background that it
    // leads to.
    if (endsPass && !m_progressBar->getIsChallengeMode()) showAmazingTips(stars);
    // After the particles, so that it is drawn in one batch with the crown.
    addCrownGlow(position);
}

void GameScene::addCrownGlow(Vec2 position) {
    addScaled(this, kCrownFrame, position, 1, 0.1f)
        ->run(sequence(scaleTo(0.2f, 1.3f), delay(0.2f), swellAway(0.2f, 1.5f), removeSelf()));
}

void GameScene::addCrownSparks(Vec2 position, Vec2 slot) {
    if (auto* sparks = addParticles(this, "particle/game_star_flash.plist", position, 1)) {
        // Uses the crown's timings up to the slot, so that the sparks travel with it; a change to
        // one needs the same change in the other.
        sparks->run(
            sequence(scaleTo(0.2f, 1), delay(0.5f), moveTo(0.3f, slot), delay(0.2f), removeSelf()));
    }
}

void GameScene::landCrown(int stars) {
    if (m_progressBar->getIsChallengeMode() && stars == kMaxStars) {
        m_progressBar->showFullStars();
    } else {
        m_progressBar->updateProgressView(true);
    }
    // Cleared only after the bar has been updated, so that later steps no longer ask it to wait.
    m_crownPending = false;
}

void GameScene::showAmazingTips(int kind) {
    const bool endsFirstPass = kind == kOnePassStars;
    const auto [textFrame, shadowFrame] =
        endsFirstPass ? std::pair{"game_text_great.png", "game_text_great_shadow.png"}
                      : std::pair{"game_text_amazing.png", "game_text_amazing_shadow.png"};
    const Vec2 position = PerVec2(0.5f, 0.71f);
    if (endsFirstPass) SongDataManager::shared()->playEffect(sounds::kAmazing);

    // Runs when the praise text has faded, 1.2 seconds after it appears, so that the two texts do
    // not overlap. It does nothing after the final star.
    const auto announceSecondPass = [this, endsFirstPass] {
        if (!endsFirstPass) return;
        showLabelTilesTips(GAME_PLAY_TIPS_TYPE::SpeedUp);
        changeBackground();
    };
    auto* text = addScaled(this, textFrame, position, 2, 0.5f);
    text->setTag(kind);
    text->run(
        sequence(scaleTo(0.2f, 1), swellAway(1, 1.1f), call(announceSecondPass), removeSelf()));
    addParticles(this, "particle/game_amazing.plist", position, 1);
    addScaled(this, shadowFrame, position, 1, 0.5f)
        ->run(sequence(scaleTo(0.2f, 1.1f), swellAway(0.5f, 1.3f), removeSelf()));
}

void GameScene::showLabelTilesTips(const GAME_PLAY_TIPS_TYPE& type) {
    const char* frame = type == GAME_PLAY_TIPS_TYPE::SpeedUp ? "game_text_speed_up.png"
                                                             : "game_text_endless_tiles.png";
    add(Sprite::fromFrame(frame), PerVec2(0.5f, 0.625f), 10)
        ->run(sequence(delay(0.5f), fadeOut(1.5f), removeSelf()));
}

void GameScene::changeBackground() {
    const auto& backgrounds = ThemeManager::getInstance()->getTheme()->backgrounds;
    // The last background stays for good. This also covers a theme with none, where there is no
    // old sprite to fade.
    if (m_curBgIndex + 1 >= backgrounds.size()) return;
    const ThemeBgModel& next = backgrounds[++m_curBgIndex];

    Sprite* old = m_bgSprite;
    // The new picture goes in at -2, behind the old one at -1, which fades for 5 seconds and so
    // reveals it gradually.
    m_bgSprite = add(Sprite::fromFile(next.getBgImagePath()), center(), -2);
    m_bgSprite->setScale(old->scaleX(), old->scaleY());
    old->setZOrder(-1);
    old->run(sequence(fadeOut(5), removeSelf()));

    // The exchange empties the list first, so that the loop below fills it with the new
    // background's systems only.
    for (const auto& system : std::exchange(m_bgParticles, {})) system->removeFromParent();
    for (const ThemeParticleModel& model : next.particles) {
        addBgParticle(ParticleSystem::fromFile(model.getParticlePList()), model);
    }
}

void GameScene::onMsgEventBadgeGet(Object* payload) {
    const LayerParam* param = LayerParam::from(payload);
    if (!param || !param->node || !m_badgeIcon) return;
    Node* badge = param->node;

    // The holder takes over the badge's place and carries both badge and trail, so that one
    // movement and one scaling serve the two.
    auto* holder = add(make<Node>(), badge->position(), zorder::kFlyingEffect);
    UITools::changeParent(badge, holder, zorder::kFlyingEffect);
    if (auto* trail =
            addParticles(holder, "particle/Parti_Letter.plist", {}, zorder::kFlyingEffect - 1)) {
        trail->setScale(4);
    }
    // Shrinks or grows the badge to the icon's width: 80 wide against an icon of 40 gives 0.5. A
    // badge without width keeps its scale, which avoids a division by zero.
    const float endScale = badge->width() > 0 ? m_badgeIcon->width() / badge->width() : 1;
    holder->run(sequence(together(moveTo(0.5f, m_badgeIcon->worldPosition(), Ease::SineOut),
                                  scaleTo(0.5f, endScale)),
                         call([this] { countBadge(); }), removeSelf()));
}

void GameScene::countBadge() {
    for (const char* file : {"particle/collecteffect.plist", "particle/collecteffect_2.plist"}) {
        addParticles(this, file, m_badgeIcon->worldPosition(), zorder::kFlyingEffect);
    }
    auto* data = GameData::getInstance();
    // In debug mode the event's total grows by 10 for each badge, while the run's own counter
    // below still grows by 1.
    data->updateEventBageNum(PlatformFunc::isInDebugModel() ? 10 : 1, false);
    data->setGameBadgeNum(data->getGameBadgeNum() + 1);
    m_badgeLabel->setText(Int2String(data->getGameBadgeNum()));
}
