/*
 * Runs a result screen as a chain of steps. initRes builds the layout and starts counting up the
 * score; onScoreCounted shows the record mark and starts the stars, and when no star is left the
 * bonus card and then the buttons follow. Touches on the buttons are off from the end of the
 * entering transition until the chain is done or the scene is left. Apart from the chain, the
 * scene picks songs to recommend and is itself the source of the table that lists them.
 */
#include "game/GameRewardScene.h"

#include <utility>

#include "core/CStrinCfg.h"
#include "core/GameData.h"
#include "core/PlatformFunc.h"
#include "core/Sounds.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "engine/action/Actions.h"
#include "engine/ui/Text.h"
#include "game/SongForVideo.h"
#include "game/SongItemCell.h"
#include "home/RateDataMgr.h"
#include "home/RateUsDialog.h"
#include "platform/SdkTools.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr std::size_t kMostRecommended = 10;
constexpr int kStarsForRatePrompt = 2;
constexpr int kRunsForRatePrompt = 3;

void setText(Node* root, const std::string& name, const std::string& text) {
    // A name that the layout lacks is passed over.
    if (Text* widget = UITools::initText(root, name)) widget->setText(text);
}

SongData* nextSong() {
    // Without a record of a played song there is no next one, and the scene then shows no next
    // button.
    const SongData* played = GameData::getInstance()->getRecord();
    return played ? SongDataManager::shared()->getNextSongAtOver(played->getIndex() - 1) : nullptr;
}

}  // namespace

GameRewardScene* GameRewardScene::createScene() {
    return make<GameRewardScene>();
}

void GameRewardScene::initData() {
    ResultScene::initData();
    for (const char* image : {kBackground, kSheetImage, "fonts/Num_Game_Score.png"}) {
        BasicAddTexture(image);
    }
}

void GameRewardScene::initRes() {
    // The lookups that follow search this tree, so it has to be loaded first.
    m_rootNode = UITools::getUIRootNode("GameRewardScene.csb");
    addChild(m_rootNode);
    UITools::initBtnImageView(m_rootNode, "Btn_Share", [](Widget*) { onShareBtnClick(); });
    setText(m_rootNode, "Text_SongTitle", songTitle());
    findPieces();
    startCountUp();
    // The id is kept so that the sound can be cut off when the count ends or the scene is left.
    m_scoreSoundId = SongDataManager::shared()->playEffect(sounds::kScoreUpdate);
    // The songs are picked before the table is made, as its reloadData asks for their number.
    initRecommendSongList();
    initTableView();
}

// The buttons are off only between these two, so that no way out of the scene leaves them off.
void GameRewardScene::onEnterTransitionFinished() {
    UITools::getInstance()->setBtnTouchEnable(false);
    ResultScene::onEnterTransitionFinished();
    logSettlement();
    SdkTools::getInstance()->setBannerAdVisible(true);
}

void GameRewardScene::onExitTransitionStarted() {
    onViewEnterActionDone();
    stopScoreSound();
    // The table may be missing, if the layout had no panel for it. The member is cleared before
    // the removal, so it does not point to a table that is gone.
    if (m_tableView) std::exchange(m_tableView, nullptr)->removeFromParent();
    ResultScene::onExitTransitionStarted();
}

void GameRewardScene::onViewEnterActionDone() {
    // While an ad blocks the touches, its end turns the buttons on.
    UITools* tools = UITools::getInstance();
    tools->setBtnTouchEnable(tools->getDisTouchCount() == 0);
}

void GameRewardScene::findPieces() {
    m_scoreText = UITools::initText(m_rootNode, "Text_Score");
    m_diamondText = UITools::initText(m_rootNode, "Text_Diamond");
    m_diamondBg = UITools::seekNodeByName(m_rootNode, "Img_DiamondBg");
    m_starsNode = UITools::seekNodeByName(m_rootNode, "Node_Stars");
    m_cardPlace = UITools::seekNodeByName(m_rootNode, "Node_RewardItem");
    for (int number = 1; number <= kMaxStars; ++number) {
        Node* background = UITools::seekNodeByName(m_rootNode, withNumber("Img_StarBg_%d", number));
        // Missing backgrounds are left out, so the list can be shorter than kMaxStars but holds no
        // null.
        if (background) m_starBgs.push_back(background);
    }
}

void GameRewardScene::onScoreCounted() {
    stopScoreSound();
    if (GameData::getInstance()->getIsNewRecord()) showNewBest();
    showGameStars();
    onDiamondLabelAppear();
}

void GameRewardScene::stopScoreSound() {
    if (m_scoreSoundId == kNoSound) return;
    // The id is cleared as it is used, so the call on leaving the scene does nothing if the count
    // has already ended.
    SongDataManager::shared()->stopEffect(std::exchange(m_scoreSoundId, kNoSound));
}

void GameRewardScene::showNewBest() {
    Node* mark = UITools::initImageView(m_rootNode, "Img_NewBest");
    setText(mark, "Text_Title", localized("game_over_best"));
}

void GameRewardScene::showGameStars() {
    startStars([this] { updateGameStar(); });
}

void GameRewardScene::updateGameStar() {
    // False means that no star is left, which moves the chain on to the card.
    if (!popNextStar()) onDiamondRewardAppear();
}

void GameRewardScene::onDiamondRewardAppear() {
    offerCard(onRewardVideoViewed);
    // Counted from the card's step, the buttons are set up after 1 second, start their entrance at
    // 1.5 and take touches at 2.65.
    scheduleOnce("buttons", 1.0f, [this] { onButtonsBarAppear(); });
}

void GameRewardScene::onButtonsBarAppear() {
    SongData* next = nextSong();
    if (next) showNextButton(next);

    // The very first result leads only onward, unless that way needs a video, which may never come.
    const bool isFirst = GameData::getInstance()->getFirstEnterReward();
    // Cleared on first use, so from the next result on Replay and Home are shown whatever the next
    // song is.
    if (isFirst) GameData::getInstance()->setFirstEnterReward(false);
    if (!isFirst || !next || !next->isAvailableForPlay()) {
        showButton("Btn_Replay", onReplayBtnClick);
        showButton("Btn_Home", onHomeBtnClick);
    }

    if (isRatePromptDue()) scheduleOnce("rate", 0.5f, onDelayShowRateDialog);
    scheduleOnce("entered", 1.65f, onViewEnterActionDone);
}

Node* GameRewardScene::showButton(const std::string& name, std::function<void()> onClick) {
    // The handler is moved into the closure because it has to outlive this call.
    Node* button = UITools::initBtnImageView(
        m_rootNode, name, [onClick = std::move(onClick)](Widget*) { onClick(); });
    if (button) button->run(sequence(delay(0.5f), buttonEntrance()));
    return button;
}

void GameRewardScene::showNextButton(SongData* next) {
    // The layout has two buttons for the way onward: one for a song that can be played now, one
    // for a song that needs a video first.
    Node* button = showButton(next->isAvailableForPlay() ? "Btn_Next" : "Btn_NextAd",
                              [this, next] { onNextBtnClick(next); });
    setText(button, "Text_BtnTitle", localized("btn_next"));
}

bool GameRewardScene::isRatePromptDue() const {
    return getStarsNum() >= kStarsForRatePrompt &&
           GameData::getInstance()->getGameOverTimes() >= kRunsForRatePrompt &&
           RateDataMgr::getIntance()->shouldShow();
}

void GameRewardScene::onDelayShowRateDialog() {
    RateUsDialog::open();
}

void GameRewardScene::onShareBtnClick() {
    SdkTools::getInstance()->logFBNullParamEvent("e_click_share");
    share();
}

void GameRewardScene::onNextBtnClick(SongData* next) {
    // Asked again at the tap, so a song that has become playable since the button was shown starts
    // without a video.
    if (next->isAvailableForPlay()) return playNewGame(next);
    // The scene is held until the video ends. If it has been left by then, onRewardAdViewed finds
    // it not running and starts no song.
    offerSongForVideo(next, [self = Ref(this), next] { self->onRewardAdViewed(next); });
}

void GameRewardScene::onRewardAdViewed(SongData* song) const {
    if (isRunning()) playNewGame(song);
}

void GameRewardScene::playNewGame(SongData* song) {
    SongDataManager::shared()->playEffect(kStartSongSound);
    SdkTools::getInstance()->logFBNullParamEvent("e_click_next");
    startSong(song, SongStart::AsHomeSong);
}

void GameRewardScene::initRecommendSongList() {
    // Both passes below fill the same list up to the same limit. If the first finds 7 songs, the
    // second adds at most 3.
    const auto recommend = [this](auto isWanted) {
        for (SongData* song : SongDataManager::shared()->getSongDataList()) {
            // This leaves the lambda, not the method, so with a full list the second pass ends at
            // its first song.
            if (m_recommendSongs.size() == kMostRecommended) return;
            if (isWanted(*song)) m_recommendSongs.push_back(song);
        }
    };
    // Locked songs that are for sale go in first and so stand at the top of the list.
    recommend([](const SongData& song) { return song.isForSale() && song.getIsLockedActually(); });
    recommend([](const SongData& song) { return song.isAvailableForPlay(); });
}

void GameRewardScene::initTableView() {
    // The list ends below the pieces that hang from the top, which a notch lowers.
    const auto notch = static_cast<float>(PlatformFunc::getInstance()->getTopNotchHeight());
    for (const char* name : {"Img_ListBg", "Panel_TableView"}) {
        Node* node = UITools::seekNodeByName(m_rootNode, name);
        // With a notch of 80, a panel 500 high becomes 420.
        if (node) node->setSize({node->width(), node->height() - notch});
    }
    // Read after the loop, so that the table gets the panel's reduced height.
    Node* panel = UITools::seekNodeByName(m_rootNode, "Panel_TableView");
    if (!panel) return;
    TableSource& source = *this;
    m_tableView = panel->add(make<TableView>(source, panel->size()), {});
    m_tableView->reloadData();
}

int GameRewardScene::numberOfCells(TableView&) {
    return static_cast<int>(m_recommendSongs.size());
}

Size GameRewardScene::cellSizeAt(TableView&, int) {
    return SongItemCell::kSize;
}

TableCell* GameRewardScene::cellAt(TableView& table, int index) {
    // The cast holds because the cells this table reuses were made here, as SongItemCell.
    auto* cell = static_cast<SongItemCell*>(table.dequeueCell());
    if (!cell) cell = make<SongItemCell>();
    // A reused cell still has the order and song of its old row, so both are set anew.
    cell->setZOrder(index);
    cell->initSongItemCell(m_recommendSongs[index]);
    return cell;
}

void GameRewardScene::onTableScrolled(TableView& table) {
    UITools::getInstance()->setIsScrollviewScroll(table.isDragging());
}
