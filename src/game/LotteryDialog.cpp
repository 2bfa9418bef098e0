/*
 * Shows a wheel of prize blocks, spins a light around them and pays the block it stops on.
 * `initView` lays out the board, the button and two timers' worth of motion begin from there: one
 * flashes the lights, the other, started by the button, ticks `m_spin`, which decides each step
 * and the stop. `win` then ends the spin and `payOut` passes the prize to a `CollectRewardDialog`,
 * whose finish callback reports back and removes this dialog. Positions, prizes and sprites share
 * one block index throughout.
 */
#include "game/LotteryDialog.h"

#include "core/Animations.h"
#include "core/CStrinCfg.h"
#include "core/MySprite.h"
#include "core/PlatformFunc.h"
#include "core/ResourceHandler.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "game/Rewards.h"
#include "home/CollectRewardDialog.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "LotteryLayer.plist";
constexpr const char* kPlainBlock = "lottery_img_block_white.png";
constexpr const char* kLitBlock = "lottery_img_block_yellow.png";
constexpr const char* kSpinTimer = "spin";
constexpr int kButtonZ = 101;

// The kind defaults to diamonds, so that only the gift box has to name its own in the table.
struct Block {
    Vec2 position;
    LotteryRewardType kind = LotteryRewardType::Diamonds;
};

/// Clockwise from the middle of the left column; they pay `kLotteryDiamonds`.
constexpr std::array<Block, LotterySpin::kBlockCount> kBlocks{{
    {{128, 289}},
    {{128, 459}},
    {{306, 459}},
    {{484, 459}},
    {{484, 289}, LotteryRewardType::GiftBox},
    {{484, 119}},
    {{306, 119}},
    {{128, 119}},
}};
// Blocks and prizes are paired by index alone, so a block added to one table without the other
// must not compile.
static_assert(kLotteryDiamonds.size() == kBlocks.size());

/// Around the border, then around the centre block.
constexpr Vec2 kLightPoints[] = {
    {13.61f, 558.45f},  {74.04f, 563.8f},   {181.38f, 564.5f},  {291.04f, 563.82f},
    {401.78f, 564.74f}, {510.94f, 565.17f}, {565.76f, 558.18f}, {565.77f, 467.65f},
    {566.21f, 356.62f}, {566.14f, 243.4f},  {564.78f, 145.47f}, {564.84f, 28.68f},
    {512.52f, 26.91f},  {401.47f, 26.62f},  {291.37f, 27.04f},  {179.98f, 26.64f},
    {73.77f, 27.08f},   {13.49f, 28.78f},   {13.18f, 145.45f},  {12.76f, 244.03f},
    {13.34f, 356.58f},  {13.04f, 468.19f},  {225.86f, 355.59f}, {288.8f, 357.0f},
    {352.92f, 356.22f}, {355.09f, 291.23f}, {352.95f, 221.41f}, {289.28f, 221.48f},
    {225.7f, 221.73f},  {224.74f, 291.97f},
};

Action lotteryBoxOpeningAni() {
    return openBox([](int frame) { return withNumber("lottery_img_box_%d.png", frame); });
}

}  // namespace

LotteryDialog* LotteryDialog::create() {
    return make<LotteryDialog>();
}

LotteryDialog::LotteryDialog() {
    setBgSize({612, 577});
    setCancelPNG("lottery_btn_close.png");
    // Loaded in the constructor, because `initView` builds its sprites from this sheet's frames.
    ResourceHandler::getInstance()->toloadPlist(kSheet);
}

LotteryDialog::~LotteryDialog() {
    ResourceHandler::getInstance()->unloadPlistDelay(kSheet, "LotteryLayer.png");
}

void LotteryDialog::onExit() {
    // Stops both the flashing and a spin in progress, so closing the dialog before the wheel stops
    // means that `win` is never reached.
    unscheduleAll();
    BaseDialog::onExit();
}

void LotteryDialog::initView() {
    BaseDialog::initView();
    placeCloseButton();
    addBoard();
    addSpinButton();
    addLights();
}

// In the window's corner, and outside the container, whose swelling would push it off the screen.
void LotteryDialog::placeCloseButton() {
    UITools::changeParent(m_cancelButton, this, kButtonZ);
    const auto notch = static_cast<float>(PlatformFunc::getInstance()->getTopNotchHeight());
    // The notch is taken off the height only, which keeps the button below it.
    m_cancelButton->setPosition(PerVec2(1, 1) - Vec2{55, 55 + notch});
}

void LotteryDialog::addBoard() {
    Node* board = getContainer();
    board->add(Sprite::fromFrame("lottery_img_bg.png"), board->center() - Vec2{0, 3})->setScale(2);
    board->add(Sprite::fromFrame("lottery_img_title.png"), board->center() + Vec2{0, 340});
    board->add(Sprite::fromFrame("lottery_img_block_blue.png"), {306, 289});
    for (int i = 0; i < LotterySpin::kBlockCount; ++i) addBlock(i);
}

void LotteryDialog::addBlock(int index) {
    const Block& place = kBlocks[index];
    const bool isBox = place.kind == LotteryRewardType::GiftBox;
    auto* block = getContainer()->add(Sprite::fromFrame(kPlainBlock), place.position);
    auto* icon = Sprite::fromFrame(isBox ? "lottery_img_box_0.png" : "lottery_icon_diamond.png");
    block->setTag(0);
    m_blocks[index] = block;
    m_blockIcons[index] = block->add(icon, block->center());
    // The gift box gets no amount label, so its prize is not given away before it is won.
    if (isBox) return;
    addLabel(getContainer(), withNumber("x%d", kLotteryDiamonds[index]), 30,
             place.position - Vec2{0, 52}, {159, 72, 31});
}

void LotteryDialog::addSpinButton() {
    m_spinButton = captionedButton("lottery_btn_yellow.png", localized("lottery_btn_spin"), 50,
                                   [this](MySprite*) { onLottryStartCallback(); });
    // The button belongs to the dialog and not to the board, so the board's lower edge is worked
    // out in the dialog's coordinates: its middle less half its height.
    const float boardBottom = getContainer()->y() - getContainer()->height() / 2;
    add(m_spinButton, {windowSize().width / 2, boardBottom - 168}, kButtonZ);
}

void LotteryDialog::addLights() {
    // Each point gets one light of either kind at the same place; `onBGFlashing` then shows one of
    // the two.
    for (const Vec2 point : kLightPoints) {
        const Vec2 place = point + Vec2{16.75f, -1};
        m_lightsA.push_back(
            getContainer()->add(Sprite::fromFrame("lottery_img_flash_1.png"), place));
        m_lightsB.push_back(
            getContainer()->add(Sprite::fromFrame("lottery_img_flash_2.png"), place));
    }
    schedule("flash", {.interval = 0.5f}, [this](float) { onBGFlashing(); });
}

void LotteryDialog::onBGFlashing() {
    ++m_flashCount;
    for (std::size_t i = 0; i < m_lightsA.size(); ++i) {
        // Neighbours in the list always show different kinds. On an odd count the lights at 1, 3,
        // 5 show A and those at 0, 2, 4 show B, and the next tick swaps them.
        const bool showsA = m_flashCount % 2 == i % 2;
        m_lightsA[i]->setVisible(showsA);
        m_lightsB[i]->setVisible(!showsA);
    }
}

void LotteryDialog::onLottryStartCallback() {
    SongDataManager::shared()->playClickEffect();
    // Disabled before the spin is set up, so that a second press cannot replace `m_spin` halfway.
    // Nothing here enables it again: a dialog gives one spin.
    m_spinButton->setEnabled(false);
    m_spinButton->setOpacity(120);

    const int lengthDraw = randomBelow(LotterySpin::kBlockCount);
    m_spin = LotterySpin(lengthDraw, randomBelow(LotterySpin::kBlockCount));
    // The first tick waits half a second; after that the timer runs at the rate that `LotterySpin`
    // counts in.
    schedule(kSpinTimer, {.interval = LotterySpin::kTickSeconds, .delay = 0.5f},
             [this](float) { onLotterying(); });
}

// `LotterySpin` holds the whole state of the wheel. Most of the work here is passing its events
// on, and ticks without an event change nothing on screen.
void LotteryDialog::onLotterying() {
    switch (m_spin.tick()) {
        case LotterySpin::Event::None: return;
        case LotterySpin::Event::Stepped: return highlight(m_spin.curBlock());
        case LotterySpin::Event::Stopped: return win(m_spin.curBlock());
    }
}

void LotteryDialog::highlight(int block) {
    // Goes through all the blocks, so that the one lit before goes back to plain without having to
    // be remembered. The tag follows the light: 1 for the lit block, 0 for the others.
    for (int i = 0; i < LotterySpin::kBlockCount; ++i) {
        m_blocks[i]->setFrame(i == block ? kLitBlock : kPlainBlock);
        m_blocks[i]->setTag(i == block);
    }
    SongDataManager::shared()->playEffect("audio/turntable.mp3");
}

// Once the prize is won it is paid: the dialog can no longer be closed without it.
void LotteryDialog::win(int block) {
    // Ends the ticks first, so that one spin cannot win twice.
    unschedule(kSpinTimer);
    m_cancelButton->setVisible(false);
    // The gift box has an amount in the same table, so it pays diamonds as well; its kind only
    // changes how the prize is presented.
    m_rewardVal = kLotteryDiamonds[block];
    m_rewardedType = kBlocks[block].kind;
    if (m_rewardedType == LotteryRewardType::GiftBox) {
        // The payout waits until the box has finished opening, while a diamond block pays at once.
        m_blockIcons[block]->run(
            sequence(lotteryBoxOpeningAni(), call([this, block] { payOut(block); })));
    } else {
        payOut(block);
    }
    addChild(make<ColorLayer>(colors::black, 100), kButtonZ);
    SongDataManager::shared()->playEffect("audio/gift_open.mp3");
}

void LotteryDialog::payOut(int block) {
    auto* flyIn = CollectRewardDialog::create(m_rewardVal);
    flyIn->setIsShowTopDiamond(true);
    flyIn->setHasBgMarsk(false);
    flyIn->setNeedSaveRewardResult(true);
    // The prize starts its flight from the winning block, given as a world position because the
    // other dialog does not share the board's coordinates.
    flyIn->setInitPos(m_blocks[block]->worldPosition());
    // The reference keeps this dialog alive until the collecting is over, as the callback still
    // uses its members.
    flyIn->setFinishCallback([self = Ref(this)](Object*) { self->onLotteryRewardCallback(); });
    showDialog(flyIn);
}

void LotteryDialog::onLotteryRewardCallback() {
    // Reported before the removal, so that the listener gets a dialog that is still in place. The
    // callback is optional.
    if (m_lotteryRewardCallback) m_lotteryRewardCallback(this);
    removeFromParent();
}
