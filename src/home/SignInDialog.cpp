/*
 * Lays out one cell for each day of the cycle, marks the claimed ones and animates today's icon. A
 * claim blocks input, opens the box if today has one, and then starts the dialog with the flying
 * reward, whose end confirms this dialog. From the click until that end a flag marks the reward as
 * owed, and leaving the scene in between runs the confirm callback instead. Both paths clear the
 * flag first, so that one claim is confirmed once.
 */
#include "home/SignInDialog.h"

#include "core/Animations.h"
#include "core/CStrinCfg.h"
#include "core/MultiLangLabelTTF.h"
#include "core/UIHelpers.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "home/CollectRewardDialog.h"

using namespace engine;

namespace {

// Indexed by day: four cells in the upper row, then three in the lower one.
constexpr Vec2 kCellCenters[SignInManager::kCycleDays] = {
    {85, 502}, {248, 502}, {410, 502}, {572, 502}, {164, 262}, {328, 262}, {492, 262}};
constexpr int kClosedBoxFrame = 0;
constexpr int kEmptiedBoxFrame = 4;

bool isBoxDay(int day) {
    return SignInManager::getSignInRewardType(day) == SigninRewardType::GiftBox;
}

/// The cycle's boxes count from 1.
int boxNumberOf(int day) {
    // Counts the box days up to and including this one. Boxes lie on days 1, 4 and 6, so day 4
    // gives 2.
    int boxes = 0;
    for (int i = 0; i <= day; ++i) boxes += isBoxDay(i);
    return boxes;
}

std::string boxFrame(int box, int frame) {
    return format("sign_img_box_%d_%d.png", box, frame);
}

}  // namespace

// Takes today's index and reward as they are when the dialog is made. The cells are built from
// this index even if the manager moves on later.
SignInDialog::SignInDialog()
    : m_signInDays(SignInManager::getInstance()->getContinuousSignInDays()),
      m_rewardVal(SignInManager::getInstance()->getTodaySignInRewardVal()),
      m_signInRewardType(SignInManager::getInstance()->getTodaySignInRewardType()) {
    setBgSize({677, 760});
}

void SignInDialog::initView() {
    NinePNGBaseDialog::initView();
    m_cancelButton->setVisible(false);
    addTitle();
    addClaimButton();
    for (int day = 0; day < SignInManager::kCycleDays; ++day) addDay(day);
}

void SignInDialog::addTitle() {
    addTitleBar("common_img_dialog_top_a.png");
    auto* title = MultiLangLabelTTF::create("dialog_title_signin", 63);
    title->setMaxLabelWidth(getBgSize().width - 60);
    getContainer()->add(title, belowTop(60));
}

void SignInDialog::addClaimButton() {
    m_claimButton = captionedButton("sign_btn_orange.png", localized("btn_get"), 40,
                                    [this](MySprite*) { onClaimBtnClick(); });
    getContainer()->add(m_claimButton, {getBgSize().width / 2, 75});
}

void SignInDialog::addDay(int day) {
    const bool isToday = day == m_signInDays;
    Sprite* cell = Sprite::fromFrame(isToday ? "sign_img_item_bg_1.png" : "sign_img_item_bg_0.png");
    getContainer()->add(cell, kCellCenters[day]);
    Sprite* icon = cell->add(createRewardIcon(day), {cell->center().x, 132});
    addDayLabels(cell, day);
    // The index starts again at 0 after seven claims, so a new cycle shows no check marks.
    if (day < m_signInDays) cell->add(Sprite::fromFrame("sign_img_checked.png"), {128, 35});
    // Only today's cell and icon are remembered. Both pointers stay null if the index was set
    // outside the cycle, which the claim code checks for.
    if (!isToday) return;
    m_todayCell = cell;
    m_todayIcon = icon;
    icon->run(breathe());
}

void SignInDialog::addDayLabels(Node* cell, int day) {
    const float x = cell->center().x;
    Label* name =
        addLabel(cell, localized("dialog_signin_day", day + 1), 28, {x, cell->height() - 25});
    shrinkToWidth(name, cell->width() - 20);
    // A box day gets no amount, because the label would give away what the box hides.
    if (isBoxDay(day)) return;
    addLabel(cell, format("+%d", SignInManager::getSignInRewardVal(day)), 30, {x, 30},
             {255, 120, 0});
}

Sprite* SignInDialog::createRewardIcon(int day) const {
    if (!isBoxDay(day)) return Sprite::fromFrame("sign_img_diamond.png");
    const int box = boxNumberOf(day);
    const int frame = day < m_signInDays ? kEmptiedBoxFrame : kClosedBoxFrame;
    auto* icon = make<Sprite>(spriteFrames().find(boxFrame(box, frame)));
    // The tag carries the box number to onClaimBtnClick, which needs it to pick the opening
    // frames.
    icon->setTag(box);
    return icon;
}

Action SignInDialog::getBoxOpeningAni(int box) {
    // Binds the box number, so the animation has to supply only the frame number: box 2 with frame
    // 4 gives "sign_img_box_2_4.png".
    return openBox(std::bind_front(boxFrame, box));
}

void SignInDialog::onClaimBtnClick() {
    BasicDialogTouchEnable(false);
    // The blocker is shared with other dialogs, which may lift it.
    m_claimButton->setEnabled(false);
    m_claimButton->setOpacity(200);
    m_isOwed = true;
    m_rewardVal = SignInManager::getInstance()->getTodaySignInRewardVal();
    if (m_signInRewardType != SigninRewardType::GiftBox || !m_todayIcon) {
        return showCollectRewardDialog();
    }
    // Ends the endless-looking idle motion first, so that it doesn't run along with the opening.
    // The reward dialog follows as the last step of the sequence.
    m_todayIcon->stopAllActions();
    m_todayIcon->run(sequence(getBoxOpeningAni(m_todayIcon->tag()),
                              call([this] { showCollectRewardDialog(); })));
}

void SignInDialog::showCollectRewardDialog() {
    if (!m_todayCell) return BasicDialogTouchEnable(true);
    auto* flyIn = CollectRewardDialog::create(m_rewardVal);
    // The reference held by the callback keeps this dialog alive until the flying reward reports
    // back.
    flyIn->setFinishCallback([self = Ref(this)](Object*) { self->onReceiveFinished(); });
    flyIn->setInitPos(m_todayCell->toWorld({80, 150}));
    showDialog(flyIn);
}

// A player who closes the game under the flying diamonds has claimed this day all the same.
void SignInDialog::onExit() {
    const Callback confirm = getConfirmCallback();
    // The flag is cleared before the callback runs, so a repeated exit can't confirm again. The
    // callback is held in a local copy during the call.
    if (std::exchange(m_isOwed, false) && confirm) confirm(this);
    NinePNGBaseDialog::onExit();
}

void SignInDialog::onReceiveFinished() {
    // Must come before onConfirmClick: if closing leads to onExit while the flag is still set, the
    // claim would be confirmed twice.
    m_isOwed = false;
    BasicDialogTouchEnable(true);
    onConfirmClick(this);
}
