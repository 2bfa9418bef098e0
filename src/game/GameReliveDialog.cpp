/*
 * Asks whether a run should go on and passes the answer to callbacks. initView builds the pieces
 * and starts a countdown, and its end goes through the same onCancelClick as a cancel by hand. The
 * diamond button confirms at once when the balance covers the price, while the video button waits
 * to hear how the video ended. m_isReliveCanceled joins these paths: while it is set, the buttons,
 * the countdown and further cancels do nothing. A cancel by hand with a score near or above the
 * record first swaps the contents for a second question.
 */
#include "game/GameReliveDialog.h"

#include <cmath>

#include "core/CStrinCfg.h"
#include "core/GameData.h"
#include "core/MySprite.h"
#include "core/ResourceHandler.h"
#include "core/Sounds.h"
#include "core/UIHelpers.h"
#include "core/Utils.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/Rewards.h"
#include "home/PurchaseDialog.h"
#include "platform/RewardedVideo.h"
#include "platform/SdkTools.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "ReliveLayer.plist";
constexpr const char* kCountdownTimer = "countdown";
constexpr Color kBlue{65, 135, 250};
constexpr Color kRed{255, 90, 90};
constexpr float kMaxTextWidth = 630;
/// A longer caption pushes its icon aside.
constexpr float kCaptionRoom = 132;

// A run is worth a second question from this score on, and this near the best score.
constexpr int kNotableScore = 50;
constexpr int kNearRecord = 15;

/// The text keys of a second question: around its number, and below.
struct Question {
    const char* before;
    const char* after;
    const char* below;
};

constexpr Question kCloseToRecord{"dialog_revive_close_record_1", "dialog_revive_close_record_2",
                                  "dialog_revive_close_record_3"};
constexpr Question kAboveRecord{"dialog_revive_higher_record_1", "dialog_revive_higher_record_2",
                                "dialog_revive_higher_record_3"};

struct RowStyle {
    float textSize;
    float numberSize;
    Color textColor;
};

/// A red number between the texts of two keys, as one node that is anchored at its middle.
Node* numberRow(const std::string& keyBefore, int number, const std::string& keyAfter,
                const RowStyle& style) {
    constexpr float kGap = 12;
    auto* row = make<Node>();
    // The left edge of the next label; append moves it past the label and one gap.
    float x = 0;
    const auto append = [&](const std::string& text, float size, Color color) {
        x += addLabel(row, text, size, {x, 0}, color, anchor::left)->width() + kGap;
    };
    append(localized(keyBefore), style.textSize, style.textColor);
    append(Int2String(number), style.numberSize, kRed);
    append(localized(keyAfter), style.textSize, style.textColor);

    // The last append left a gap behind it, which would push the row off centre. Labels of 100, 40
    // and 60 bring x to 236, and the row is 224 wide.
    row->setSize({x - kGap, 0});
    row->setAnchorPoint(anchor::middle);
    shrinkToWidth(row, kMaxTextWidth);
    return row;
}

}  // namespace

GameReliveDialog* GameReliveDialog::create(const ReliveTypeEnum& type) {
    return make<GameReliveDialog>(type);
}

GameReliveDialog::GameReliveDialog(ReliveTypeEnum type) : m_reliveType(type) {
    setBgSize({677, 572});
    // Loaded before initView asks for sprites by frame name, and given back in the destructor.
    ResourceHandler::getInstance()->toloadPlist(kSheet);
}

GameReliveDialog::~GameReliveDialog() {
    ResourceHandler::getInstance()->unloadPlistDelay(kSheet, "ReliveLayer.png");
}

void GameReliveDialog::onEnter() {
    BannerDialog::onEnter();
    const std::string title = m_songRecord ? m_songRecord->getTitle() : "";
    SdkTools::getInstance()->logFBParamsEvent("e_page_revive", {{"Songname", title}});
}

void GameReliveDialog::onExit() {
    stopCountdown();
    BannerDialog::onExit();
}

void GameReliveDialog::initView() {
    BannerDialog::initView();
    addTitleBar("relive_img_bg.png");
    addCountdown();
    addNextStarGoal();
    addChoices();
    startCountdown();
}

void GameReliveDialog::addCountdown() {
    auto* dial = getContainer()->add(Sprite::fromFrame("relive_img_progress_bg.png"), belowTop(0));
    // The timer and the number are children of the dial, so hiding the dial for the second
    // question hides them too.
    m_infoNodes.push_back(dial);

    m_countdownTimer = make<ProgressTimer>(Sprite::fromFrame("relive_img_progress.png"));
    m_countdownTimer->setReversed(true);
    m_countdownTimer->setPercentage(100);
    dial->add(m_countdownTimer, dial->center());

    m_countdownLabel = Label::withCharacterMap(Int2String(kCountdownSeconds),
                                               "fonts/Num_Relive_Timer.png", {80, 100}, '0');
    dial->add(m_countdownLabel, dial->center());
}

void GameReliveDialog::addNextStarGoal() {
    // Without a song the goal counts as 0, which leads to the general line below.
    const int tilesToGo = m_songRecord ? m_songRecord->getNextStarMoreTilesNeed(m_tiles) : 0;
    if (tilesToGo < 1) {
        m_infoNodes.push_back(addLine("game_revive_now", 50, 240));
        return;
    }
    Node* row = numberRow("game_revive_title_only", tilesToGo, "game_revive_title_more",
                          {.textSize = 42, .numberSize = 46, .textColor = kBlue});
    // The song cannot be null here, since tilesToGo would then be 0 and the method would have
    // returned.
    Node* stars = getStarsView(m_songRecord->getNextStarCount(m_tiles));
    m_infoNodes.push_back(getContainer()->add(row, belowTop(185)));
    m_infoNodes.push_back(getContainer()->add(stars, belowTop(280)));
}

Node* GameReliveDialog::addLine(const std::string& key, float size, float distanceFromTop) {
    Label* line = addLabel(getContainer(), localized(key), size, belowTop(distanceFromTop), kBlue);
    shrinkToWidth(line, kMaxTextWidth);
    return line;
}

Node* GameReliveDialog::getStarsView(int stars) const {
    auto* view = make<Node>();
    view->setSize({getBgSize().width, 100});
    view->setAnchorPoint(anchor::middle);
    for (int i = 0; i < stars; ++i) {
        auto* star = Sprite::fromFrame("relive_icon_star.png");
        // Offsets in star widths that keep the row centred: 3 stars give -1, 0 and 1, and 2 stars
        // give -0.5 and 0.5.
        const float fromMiddle = static_cast<float>(2 * i + 1 - stars) / 2;
        view->add(star, view->center() + Vec2{fromMiddle * (star->width() + 8), 0});
    }
    return view;
}

void GameReliveDialog::addChoices() {
    addChoice("relive_btn_video.png", "relive_icon_ad.png", localized("btn_free"), 162,
              &GameReliveDialog::onVideoBtnCallback);
    addChoice("relive_btn_diamond.png", "relive_icon_diamond.png",
              withNumber("x%d", revivePrice(m_reliveTimes)), 62,
              &GameReliveDialog::onDiamondBtnCallback);
}

void GameReliveDialog::addChoice(const std::string& frameName, const std::string& icon,
                                 const std::string& caption, float y,
                                 void (GameReliveDialog::*onClick)()) {
    auto* button = MySprite::createWithSpriteFrameName(frameName, [this, onClick](MySprite*) {
        // Tested at the press, because the buttons stay in place while a choice is being carried
        // out.
        if (!m_isReliveCanceled) (this->*onClick)();
    });
    const float middle = button->height() / 2;
    Node* picture = button->add(Sprite::fromFrame(icon), {102, middle});
    Node* label = addLabel(button, caption, 40, {204, middle});
    if (label->width() > kCaptionRoom) fitIconAndLabel(button, picture, label, 10);
    getContainer()->add(button, {getBgSize().width / 2, y});
}

void GameReliveDialog::initDoubleConfirmView() {
    // From now on deservesSecondQuestion says no, so the next cancel gives up the run.
    m_isDoubleCheck = true;
    for (Node* node : m_infoNodes) node->setVisible(false);

    // At 90 against a record of 100 the row shows the missing 10. A score equal to the record
    // takes the other branch and shows the score itself.
    const bool isClose = m_curScore < m_recordScore;
    const Question& keys = isClose ? kCloseToRecord : kAboveRecord;
    Node* row =
        numberRow(keys.before, isClose ? m_recordScore - m_curScore : m_curScore, keys.after,
                  {.textSize = 48, .numberSize = 50, .textColor = isClose ? kBlue : kRed});
    getContainer()->add(row, belowTop(205));
    addLine(keys.below, 45, 278);
}

void GameReliveDialog::startCountdown() {
    scheduleEachTick(kCountdownTimer, [this](float seconds) { onCountingDown(seconds); });
}

void GameReliveDialog::stopCountdown() {
    unschedule(kCountdownTimer);
}

void GameReliveDialog::onCountingDown(float seconds) {
    // An ad can also come unasked, when the app returns to the foreground.
    if (m_isReliveCanceled || SdkTools::getInstance()->isAdPending()) return;
    m_countdown -= seconds;
    if (m_countdown <= 0) {
        // Tells deservesSecondQuestion that the clock ran out, so the dialog closes without asking
        // again.
        m_isCanceledManually = false;
        return onCancelClick(this);
    }
    // Rounded up, so 4.2 seconds left read as 5 while the dial stands at 84 percent. A 0 is not
    // shown, as the end was handled above.
    m_countdownLabel->setText(Int2String(static_cast<int>(std::ceil(m_countdown))));
    m_countdownTimer->setPercentage(m_countdown * 100 / kCountdownSeconds);
}

// With a record of 100 the question comes from 85 points on. With a record of 20 it still takes
// 50.
bool GameReliveDialog::deservesSecondQuestion() const {
    return !m_isDoubleCheck && m_isCanceledManually && m_curScore >= kNotableScore &&
           m_curScore >= m_recordScore - kNearRecord;
}

void GameReliveDialog::onCancelClick(Object*) {
    if (m_isReliveCanceled) return;
    stopCountdown();
    if (deservesSecondQuestion()) return initDoubleConfirmView();

    // It stays in the scene, so that it goes on keeping touches from the board.
    m_isReliveCanceled = true;
    setVisible(false);
    // The flag is already set, so a cancel made from inside the callback returns at the top.
    if (const Callback callback = getCancelCallback()) callback(this);
}

void GameReliveDialog::onVideoBtnCallback() {
    stopCountdown();
    // Keeps the dialog alive for the two callbacks, which may come after it has left the scene.
    const Ref self(this);
    // On false the flag stays clear and the buttons go on working, with the countdown stopped.
    m_isReliveCanceled = showRewardedVideo([self] { self->onRewardAdViewed(); },
                                           [self] { self->onRewardAdCanceled(); });
    if (m_isReliveCanceled && m_isDoubleCheck) setVisible(false);
}

void GameReliveDialog::onDiamondBtnCallback() {
    // The dialog stays open behind the purchase with its flag clear, so the diamond button can be
    // pressed again afterwards.
    if (GameData::getInstance()->getDiamondNum() < revivePrice(m_reliveTimes)) {
        stopCountdown();
        return PurchaseDialog::open();
    }
    // Set before confirm, so that nothing else can be chosen while the answer is being reported.
    m_isReliveCanceled = true;
    confirm(ReliveTypeEnum::Diamond);
    SdkTools::getInstance()->logFBNullParamEvent("e_click_revive_diamond");
}

void GameReliveDialog::onRewardAdViewed() {
    // A video that ends after the dialog has left the scene revives nothing and logs nothing.
    if (!isRunning()) return;
    confirm(ReliveTypeEnum::Video);
    SdkTools::getInstance()->logFBNullParamEvent("e_click_revive_adv");
    logVideoReward(VideoReward::Revive);
}

void GameReliveDialog::onRewardAdCanceled() {
    if (!isRunning()) return;
    // The callback ends the run, so nothing may count down to ending it a second time.
    if (const Callback callback = m_videoCancelCallback) return callback(this);
    // Without a callback the offer stands again. The countdown goes on from the seconds that were
    // left, since startCountdown does not reset them.
    m_isReliveCanceled = false;
    startCountdown();
}

void GameReliveDialog::confirm(ReliveTypeEnum earnedBy) {
    SongDataManager::shared()->playEffect(sounds::kDiamondReward);
    // Stored before onConfirmClick, so that whoever handles the confirmation can read how the
    // revive was earned.
    m_reliveType = earnedBy;
    onConfirmClick(this);
}
