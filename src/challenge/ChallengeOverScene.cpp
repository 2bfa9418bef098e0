/*
 * Presents the result of a daily challenge as a chain of timed steps. The verdict comes first,
 * then the score, then the stars together with the diamond label, and finally the card and the
 * buttons. Success waits for the trophy's animation before the score appears, while failure goes
 * straight on. Nodes that appear late are created hidden in initRes, and the later steps rely on
 * them being there.
 */
#include "challenge/ChallengeOverScene.h"

#include <algorithm>

#include "core/CStrinCfg.h"
#include "core/MySprite.h"
#include "core/PlatformFunc.h"
#include "core/ResourceHandler.h"
#include "core/Sounds.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "home/HomeTopManager.h"
#include "platform/SdkTools.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "OverScene.plist";
/// Between a notch and the song's title.
constexpr float kTitleClearance = 6;

/// On the window's centre line, at that share of its height.
Vec2 atHeight(float share) {
    return PerVec2(0.5f, share);
}

}  // namespace

ChallengeOverScene* ChallengeOverScene::createScene() {
    return make<ChallengeOverScene>();
}

void ChallengeOverScene::initData() {
    // The sheet and the background are requested first, because initRes builds its sprites from
    // them.
    ResourceHandler::getInstance()->toloadPlist(kSheet);
    ResourceHandler::getInstance()->toloadImage(kBackground);
    ResultScene::initData();
    // The cap lets initRes test for success with an equality: a run that won more than
    // kOnePassStars is cut back to it and still passes.
    setStarsNum(std::min(getStarsNum(), kOnePassStars));
    // No stars fly to the top bar after a challenge, but those the run won are in the total.
    HomeTopManager::getInstance()->setStarsCount(SongDataManager::shared()->getTotalStarsNum());
}

void ChallengeOverScene::initRes() {
    addBackground();
    addTitle();
    addStarPlaces();
    addDiamondLabel();
    m_cardPlace = add(make<Node>(), atHeight(0.365f));
    // Comes after the places for stars, diamonds and card are made, because a failure starts the
    // score view at once.
    if (getStarsNum() == kOnePassStars) {
        showSuccess();
    } else {
        showFailure();
    }
}

void ChallengeOverScene::onEnterTransitionFinished() {
    ResultScene::onEnterTransitionFinished();
    SdkTools::getInstance()->setBannerAdVisible(true);
    logSettlement();
}

void ChallengeOverScene::onExitTransitionStarted() {
    ResourceHandler::getInstance()->unloadPlistDelay(kSheet, kSheetImage);
    ResourceHandler::getInstance()->unloadImageDelay(kBackground);
    ResultScene::onExitTransitionStarted();
}

void ChallengeOverScene::addBackground() {
    UITools::resetBgScale(add(Sprite::fromFile(kBackground), PerVec2Center(), -1));
}

void ChallengeOverScene::addTitle() {
    Label* title = addLabel(this, songTitle(), 45, atHeight(0.92f));
    shrinkToWidth(title, width() - 60);
    // A notch that reaches down to the title pushes it just below itself.
    const auto notch = static_cast<float>(PlatformFunc::getInstance()->getTopNotchHeight());
    // The highest y at which the title's upper edge clears the notch. In a window 1600 high with a
    // notch of 100 and a title 50 high this is 1600 - 100 - 6 - 25 = 1469, a little under the
    // usual 1472. It uses the title's height after shrinking, so the shrinking has to come first.
    const float highest = height() - notch - kTitleClearance - title->worldBox().height / 2;
    title->setY(std::min(title->y(), highest));
}

void ChallengeOverScene::addStarPlaces() {
    // The places are children of the scene itself, so their positions are in scene coordinates.
    m_starsNode = this;
    for (const float offsetX : {-100.0f, 0.0f, 100.0f}) {
        auto* place = Sprite::fromFrame("over_img_star_bg.png");
        // Hidden and also fully transparent, so showing a place is not enough without raising its
        // opacity.
        place->setVisible(false);
        place->setOpacity(0);
        m_starBgs.push_back(add(place, atHeight(0.56f) + Vec2{offsetX, -kStarRise}));
    }
}

void ChallengeOverScene::addDiamondLabel() {
    m_diamondBg = add(Sprite::fromFrame("over_img_diamond_bg.png"), atHeight(0.47f));
    m_diamondBg->setVisible(false);
    m_diamondBg->setScale(0.01f);
    // A child of the background, so it stays hidden with it and grows with it from the scale of
    // 0.01.
    m_diamondText = m_diamondBg->add(make<Text>(zel_CreateLabel("+0", 32, true)),
                                     {132, m_diamondBg->height() / 2});
}

// The text is a child of the icon, so it scales along with it, and textY is measured from the
// icon's bottom. The text is kept within 70% of the icon's width, which leaves room for longer
// translations.
Node* ChallengeOverScene::addVerdict(const std::string& icon, const std::string& key,
                                     float textSize, float textY) {
    auto* verdict = add(Sprite::fromFrame(icon), atHeight(0.8f));
    Label* text =
        addLabel(verdict, localized(key), textSize, {verdict->width() / 2, textY}, {255, 240, 0});
    shrinkToWidth(text, verdict->width() * 0.7f);
    return verdict;
}

void ChallengeOverScene::showSuccess() {
    SongDataManager::shared()->playEffect(sounds::kChallengeWon);
    Node* trophy = addVerdict("over_icon_chal_win.png", "challenge_over_success", 38, 62);
    // Keeps the trophy in front of the confetti, which is added at depth 1.
    trophy->setZOrder(2);
    const auto throwConfetti = [this, trophy] {
        add(ResourceHandler::getInstance()->createParticle("particle/block_fly.plist"),
            trophy->position(), 1);
    };
    // The confetti bursts at 0.2 seconds, when the trophy is largest, and the score view starts
    // after 0.2 + 0.3 + 0.1 + 0.3 = 0.9 seconds.
    trophy->run(sequence(scaleTo(0.2f, 1.3f), call(throwConfetti), delay(0.3f),
                         scaleTo(0.1f, 0.628f), delay(0.3f), call([this] { initScoreView(); })));
}

void ChallengeOverScene::showFailure() {
    addVerdict("over_icon_chal_fail.png", "challenge_over_fail", 24, 40);
    initScoreView();
}

void ChallengeOverScene::initScoreView() {
    Label* digits = Label::withCharacterMap("0", "fonts/Num_Over_Score.png", {60, 90}, '0');
    m_scoreText = add(make<Text>(digits), atHeight(0.653f));
    // Only a run with stars counts its score up; without any, the final score is shown at once and
    // a short timer leads to the next step.
    if (getStarsNum() > 0) return startCountUp();

    SongDataManager::shared()->playEffect(sounds::kGameOver);
    showScore(getScore());
    scheduleOnce("noStars", 0.2f, [this] { onScoreCounted(); });
}

void ChallengeOverScene::onScoreCounted() {
    // The stars and the diamond label start together; neither waits for the other.
    onStarsAppear();
    onDiamondLabelAppear();
}

void ChallengeOverScene::onStarsAppear() {
    startStars([this] { onStarsAppearing(); });
}

void ChallengeOverScene::onStarsAppearing() {
    // As long as popNextStar() returns true the chain stays with the stars; false means none is
    // left and moves on to the card.
    if (!popNextStar()) onDiamondRewardAppear();
}

void ChallengeOverScene::onDiamondRewardAppear() {
    offerCard(onVideoRewarded);
    onButtonsBarAppear();
}

// The buttons don't exist before this step, so they can't be pressed while the stars are still
// appearing.
void ChallengeOverScene::onButtonsBarAppear() {
    addButton("over_btn_share.png", -200, onShareClick);
    addButton("over_btn_replay.png", 0, onReplayClick);
    addButton("over_btn_home.png", 200, onHomeClick);
}

void ChallengeOverScene::addButton(const std::string& frameName, float offsetX, void (*onClick)()) {
    // A holder makes the entrance, since a press would stop the button's own halfway.
    auto* holder = add(make<Node>(), atHeight(0.2f) + Vec2{offsetX, 0}, 1);
    holder->addChild(
        MySprite::createWithSpriteFrameName(frameName, [onClick](MySprite*) { onClick(); }));
    // Without this the holder's opacity would not reach the button inside it.
    holder->setCascadesOpacity(true);
    holder->setOpacity(0);
    // Stays hidden through the half second of delay; show() has to come before the entrance, or
    // that would play unseen.
    holder->setVisible(false);
    holder->run(sequence(delay(0.5f), show(), buttonEntrance()));
}
