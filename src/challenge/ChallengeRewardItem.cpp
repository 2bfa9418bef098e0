/*
 * Shows a reward box that is closed, ready or received, and pays its diamonds once. A tap on a
 * ready box sets m_isOpened, plays the opening and then starts the diamond dialog, whose end leads
 * to onReceiveFinished. That method marks the box in DailyManager and credits the diamonds, and it
 * is also reached when the node leaves the stage early. The model handed in by the reward bar is
 * the manager's own object, so a mark made there is seen here at once.
 */
#include "challenge/ChallengeRewardItem.h"

#include "challenge/DailyManager.h"
#include "core/Animations.h"
#include "core/GameData.h"
#include "core/MySprite.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "home/CollectRewardDialog.h"

using namespace engine;

namespace {

// The size at rest. The breathing ends each round on it and stopBox returns to it, so the two must
// agree.
constexpr float kBoxScale = 0.8f;

}  // namespace

// Box 2 runs through "chal_img_box_2_0.png" to "chal_img_box_2_3.png"; the received picture,
// number 4, is not part of it.
Action getBoxOpeningAni2(int boxNumber) {
    return openBox(
        [boxNumber](int frame) { return format("chal_img_box_%d_%d.png", boxNumber, frame); });
}

ChallengeRewardItem* ChallengeRewardItem::create(DailyRewardModel* model) {
    return make<ChallengeRewardItem>(model);
}

ChallengeRewardItem::ChallengeRewardItem(DailyRewardModel* model) : m_model(model) {}

// The size comes first because addBox and addTip place their parts by size() and center(). The box
// has no picture until updateView gives it one.
bool ChallengeRewardItem::init() {
    setSize({100, 100});
    setAnchorPoint(anchor::middle);
    addBox();
    addTip();
    updateView();
    return true;
}

void ChallengeRewardItem::addBox() {
    // The empty button takes the taps over the full item, while the sprite inside it does the
    // breathing, so the scaling is not applied to the button.
    auto* button = MySprite::createEmpty(size(), [this](MySprite*) { onClickCallback(); });
    m_box = add(button, center())->add(make<Sprite>(), center());
}

void ChallengeRewardItem::addTip() {
    m_tip = add(Sprite::fromFrame("chal_img_tip_bg.png"), center() + Vec2{8, 35});
    m_tip->setAnchorPoint({0.616f, 0.098f});
    m_tip->setScale(1.2f);
    m_tip->setVisible(false);

    const int diamonds = m_model ? m_model->getRewardDiamondCount() : 0;
    Node* icon = m_tip->add(Sprite::fromFrame("chal_icon_diamond_s.png"), {});
    Node* count = addLabel(m_tip, format("x%d", diamonds), 25, {});
    UITools::alignCenterPosX(m_tip, icon, count, 5, 41 - m_tip->center().y);
}

void ChallengeRewardItem::updateReward(DailyRewardModel* model) {
    m_model = model;
    updateView();
}

void ChallengeRewardItem::updateView() {
    // An opened box is left alone: stopBox would cut off the opening, and with it the call to
    // flyDiamonds at its end.
    if (!m_model || m_isOpened) return;
    const bool isReceived = m_model->getIsRewardRecieved();
    stopBox();
    // The tag holds the box number, which the picture names here and the opening animation later
    // use. Index 0 becomes box 1: "chal_img_box_1_0.png" closed, "chal_img_box_1_4.png" received.
    m_box->setTag(m_model->getIndex() + 1);
    m_box->setFrame(
        format(isReceived ? "chal_img_box_%d_4.png" : "chal_img_box_%d_0.png", m_box->tag()));
    // Only a box that can be taken now breathes. The loop has no end, so the stopBox above is
    // needed to keep repeated updates from stacking loops.
    if (!isReceived && isAvailable()) {
        m_box->run(breathe({.low = 0.76f, .high = 0.88f, .rest = kBoxScale}));
    }
}

bool ChallengeRewardItem::isAvailable() const {
    // Needs a model; both callers check for one first.
    return DailyManager::getInstance()->isRewardsAvailable(m_model->getIndex());
}

void ChallengeRewardItem::stopBox() {
    m_box->stopAllActions();
    // A loop stopped halfway can leave any scale between 0.76 and 0.88.
    m_box->setScale(kBoxScale);
}

void ChallengeRewardItem::onClickCallback() {
    if (!m_model || m_model->getIsRewardRecieved() || m_isOpened) return;
    if (!isAvailable()) return showTip();
    // Set before the animation starts, so that a second tap or an update during it does nothing.
    m_isOpened = true;
    stopBox();
    m_box->run(sequence(getBoxOpeningAni2(m_box->tag()), call([this] { flyDiamonds(); })));
}

void ChallengeRewardItem::showTip() {
    // A further tap drops the pending hide, so the tip stays for two full seconds after the last
    // one.
    m_tip->stopAllActions();
    m_tip->setVisible(true);
    m_tip->run(sequence(delay(2), hide()));
}

void ChallengeRewardItem::flyDiamonds() {
    auto* dialog = CollectRewardDialog::create(m_model->getRewardDiamondCount());
    dialog->setHasBgMarsk(false);
    // The item books the reward itself in onReceiveFinished.
    dialog->setNeedSaveRewardResult(false);
    dialog->setInitPos(toWorld(center()));
    dialog->setFinishCallback([self = Ref(this)](Object*) { self->onReceiveFinished(); });
    showDialog(dialog);
}

// An opened box pays also when its diamonds never land: the month may be over by the next run.
void ChallengeRewardItem::onExit() {
    if (m_isOpened) onReceiveFinished();
}

void ChallengeRewardItem::onReceiveFinished() {
    // The dialog's end and onExit can both lead here for the same box. The received flag lets only
    // the first of them pay, and it is set before the diamonds are credited.
    if (m_model->getIsRewardRecieved()) return;
    DailyManager::getInstance()->recieveReward(m_model->getIndex());
    GameData::getInstance()->addDiamondsAndNotify(m_model->getRewardDiamondCount());
}
