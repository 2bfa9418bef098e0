/*
 * Builds three buttons and keeps two counters in step with the player's balances. A message only
 * tells that something changed and by how much: the number shown is read afresh from GameData or
 * HomeTopManager each time, and the payload serves the animation alone. updateView uses the same
 * handlers with a null payload. Rewards from the video go to GameData and not to the label.
 */
#include "home/HomeTop.h"

#include "base/LayerParam.h"
#include "core/Animations.h"
#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/PlatformFunc.h"
#include "core/Sounds.h"
#include "core/UIHelpers.h"
#include "core/Utils.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/Rewards.h"
#include "home/HomeTopManager.h"
#include "home/PurchaseDialog.h"
#include "home/StarsInfoDialog.h"
#include "platform/RewardedVideo.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr const char* kDiamondIcon = "home_icon_diamind_l.png";

int diamonds() {
    return GameData::getInstance()->getDiamondNum();
}

int stars() {
    return HomeTopManager::getInstance()->getStarsCount();
}

Sprite* addIcon(Node* button, const std::string& frameName, float x, float scale) {
    Sprite* icon = button->add(Sprite::fromFrame(frameName), {x, button->height() / 2});
    icon->setScale(scale);
    return icon;
}

/// A label that floats up to a counter and fades: "+15", "-50".
void floatChange(const Label& counter, int change) {
    // Added to the counter's parent, so the counter's pulse does not scale it. It rises 14 points
    // in two seconds, fades during the second one and then removes itself.
    addLabel(counter.parent(), format("%+d", change), 25, counter.position() + Vec2{0, -35})
        ->run(sequence(moveBy(1, {0, 10}), together(moveBy(1, {0, 4}), fadeOut(1)), removeSelf()));
}

// The text is set even when there is no change to animate. A spend of 50 that leaves 120 shows 120
// and floats "-50"; a change of 0 gives the pulse alone.
void showChange(Label& counter, int value, const Object* payload) {
    counter.setText(Int2String(value));
    const LayerParam* change = LayerParam::from(payload);
    if (!change) return;
    if (change->value != 0) floatChange(counter, change->value);
    counter.run(pulse(1.1f));
}

}  // namespace

HomeTop* HomeTop::create() {
    return make<HomeTop>();
}

bool HomeTop::init() {
    setSize({windowSize().width, kHeight});
    // In a window 1280 high with a notch of 40, y is 1280 - 98 - 40 = 1142.
    setY(windowSize().height - kHeight - PlatformFunc::getInstance()->getTopNotchHeight());
    addDiamondButton();
    addStarsButton();
    addVideoButton();
    // Has to follow the buttons, because it writes to the labels they create. The same holds for
    // the observers below.
    updateView();

    notifications().observe(this, msg::kUpdateDiamond,
                            [this](Object* payload) { onDiamondUpdated(payload); });
    notifications().observe(this, msg::kUpdateStars,
                            [this](Object* payload) { onStarUpdated(payload); });
    return true;
}

// widthShare is a fraction of the strip's width; the callers pass about 1/6, 1/2 and 5/6, the
// middles of three equal parts.
MySprite* HomeTop::addButton(const std::string& frameName, float widthShare,
                             MySprite::Callback callback) {
    auto* button = MySprite::createWithSpriteFrameName(frameName, std::move(callback));
    button->setTouchAreaSizeScale(1.2f);
    return add(button, size().at({widthShare, 0.5f}));
}

HomeTop::Counter HomeTop::addCounter(const std::string& iconFrame, float widthShare,
                                     MySprite::Callback callback) {
    MySprite* button = addButton("home_top_img_item_bg.png", widthShare, std::move(callback));
    // The label stays empty until updateView fills it.
    return {addIcon(button, iconFrame, 38, 0.75f),
            addLabel(button, "", 30, {128, button->height() / 2}, {255, 245, 23})};
}

void HomeTop::addDiamondButton() {
    m_diamonds = addCounter(kDiamondIcon, 0.166f, [this](MySprite*) { onDiamondBtnClick(); });
    const Node& icon = *m_diamonds.icon;
    // The plus sign hangs on the button beside the icon, so the icon's scale of 0.75 does not
    // shrink it.
    icon.parent()->add(Sprite::fromFrame("home_icon_add.png"), icon.position() + Vec2{18, -12});
}

void HomeTop::addStarsButton() {
    m_stars = addCounter("home_img_star.png", 0.5f, [this](MySprite*) { onStarsBtnClick(); });
}

void HomeTop::addVideoButton() {
    MySprite* button =
        addButton("home_top_btn_orange.png", 0.833f, [](MySprite*) { onVideoClick(); });
    addIcon(button, "home_icon_ad.png", 36, 1);
    addIcon(button, kDiamondIcon, 83, 0.6f);
    addLabel(button, format("+%d", kVideoDiamonds), 30, {140, button->height() / 2})->setZOrder(2);
}

void HomeTop::updateView() {
    onDiamondUpdated(nullptr);
    onStarUpdated(nullptr);
}

void HomeTop::onDiamondUpdated(const Object* payload) {
    showChange(*m_diamonds.label, diamonds(), payload);
}

void HomeTop::onStarUpdated(const Object* payload) {
    showChange(*m_stars.label, stars(), payload);
}

void HomeTop::onDiamondBtnClick() {
    // Returns before the click sound, so a disabled button stays silent too.
    if (m_isClickDisable) return;
    SongDataManager::shared()->playClickEffect();
    PurchaseDialog::open();
}

void HomeTop::onStarsBtnClick() {
    if (m_isClickDisable) return;
    SongDataManager::shared()->playClickEffect();
    showDialog(make<StarsInfoDialog>(), dialogs::kPurchase);
}

void HomeTop::onVideoClick() {
    // The reward handler is static and uses no member, so it does not depend on this strip still
    // existing when the video ends.
    showRewardedVideo(onRewardAdViewed);
}

void HomeTop::onRewardAdViewed() {
    logVideoReward(VideoReward::Diamond);
    SongDataManager::shared()->playEffect(sounds::kDiamondReward);
    GameData::getInstance()->addDiamondsAndNotify(kVideoDiamonds);
}
