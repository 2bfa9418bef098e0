/*
 * Declares a result scene that doubles as the data source of its own table view: the engine asks
 * it for the number, size and content of the cells, and tells it when the table scrolls. Private
 * inheritance keeps that role out of reach of other classes. The scene also keeps a list of
 * recommended songs as bare pointers.
 */
#pragma once

#include <vector>

#include "engine/ui/TableView.h"
#include "game/ResultScene.h"

/// The result screen of an ordinary run, which leads on to the next song or to a recommended one.
/// No button can be pressed until its entrance is over.
class GameRewardScene : public ResultScene, private engine::TableSource {
public:
    // Takes no arguments: `GameScene` publishes the run's results to `GameData` before it calls
    // this.
    static GameRewardScene* createScene();

    void initData() override;
    void initRes() override;

protected:
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;
    void onScoreCounted() override;

private:
    void findPieces();
    void initRecommendSongList();
    void initTableView();
    void stopScoreSound();
    void showNewBest();
    void showGameStars();
    void updateGameStar();
    void onDiamondRewardAppear();
    // Static, because it works on the card alone and needs no scene.
    static void onRewardVideoViewed(GameRewardItems* card) { payCardBonus(card); }
    void onButtonsBarAppear();
    engine::Node* showButton(const std::string& name, std::function<void()> onClick);
    void showNextButton(SongData* next);
    bool isRatePromptDue() const;
    static void onDelayShowRateDialog();
    static void onViewEnterActionDone();

    static void onShareBtnClick();
    static void onReplayBtnClick() { replay(SongStart::Plain); }
    static void onHomeBtnClick() { goHome(); }
    void onNextBtnClick(SongData* next);
    void onRewardAdViewed(SongData* song) const;
    static void playNewGame(SongData* song);

    int numberOfCells(engine::TableView&) override;
    engine::Size cellSizeAt(engine::TableView&, int index) override;
    engine::TableCell* cellAt(engine::TableView& table, int index) override;
    void onTableScrolled(engine::TableView& table) override;

    static constexpr int kNoSound = -1;

    // Holds -1 from the start, so that no sound id is taken as valid before one is stored.
    int m_scoreSoundId = kNoSound;
    std::vector<SongData*> m_recommendSongs;
    engine::TableView* m_tableView = nullptr;
};
