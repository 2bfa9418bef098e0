#pragma once

#include <string>
#include <vector>

#include "base/BannerDialog.h"

class SongData;

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine

/// How a revive is offered and, once the player has chosen, how it was earned.
enum class ReliveTypeEnum { Affordable = 1, Video = 2, Diamond = 3, Rate = 4 };

/// Offers to go on after a miss, for a video or for diamonds, while five seconds count down. It
/// only reports the choice: the play scene takes the diamonds and restarts the board.
class GameReliveDialog : public BannerDialog {
public:
    static GameReliveDialog* create(const ReliveTypeEnum& type);

    explicit GameReliveDialog(ReliveTypeEnum type);
    ~GameReliveDialog() override;

    void initView() override;
    /// Gives up the run, unless it is so near the best score that the player is asked again.
    void onCancelClick(engine::Object* sender) override;

    ReliveTypeEnum getReliveType() const { return m_reliveType; }
    void setReliveType(ReliveTypeEnum type) { m_reliveType = type; }

    // The run, to be set before the dialog enters the scene.
    SongData* getSongRecord() const { return m_songRecord; }
    void setSongRecord(SongData* song) { m_songRecord = song; }
    int getTiles() const { return m_tiles; }
    void setTiles(int tiles) { m_tiles = tiles; }
    int getRecordScore() const { return m_recordScore; }
    void setRecordScore(int score) { m_recordScore = score; }
    int getCurScore() const { return m_curScore; }
    void setCurScore(int score) { m_curScore = score; }
    int getReliveTimes() const { return m_reliveTimes; }
    void setReliveTimes(int times) { m_reliveTimes = times; }

    /// True while a choice is being carried out, which holds the countdown and the buttons.
    bool getIsReliveCanceled() const { return m_isReliveCanceled; }
    void setIsReliveCanceled(bool canceled) { m_isReliveCanceled = canceled; }
    /// Runs, in place of the cancel callback, when the video is closed without its reward.
    Callback getVideoCancelCallback() const { return m_videoCancelCallback; }
    void setVideoCancelCallback(Callback callback) { m_videoCancelCallback = std::move(callback); }
    /// False once the countdown has run out.
    bool getIsCanceledManually() const { return m_isCanceledManually; }
    void setIsCanceledManually(bool manually) { m_isCanceledManually = manually; }
    /// True while the second question is on screen.
    bool getIsDoubleCheck() const { return m_isDoubleCheck; }
    void setIsDoubleCheck(bool asked) { m_isDoubleCheck = asked; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addCountdown();
    void addNextStarGoal();
    engine::Node* getStarsView(int stars) const;
    engine::Node* addLine(const std::string& key, float size, float distanceFromTop);
    void addChoices();
    void addChoice(const std::string& frameName, const std::string& icon,
                   const std::string& caption, float y, void (GameReliveDialog::*onClick)());
    void initDoubleConfirmView();

    void startCountdown();
    void stopCountdown();
    void onCountingDown(float seconds);
    bool deservesSecondQuestion() const;
    void onVideoBtnCallback();
    void onDiamondBtnCallback();
    void onRewardAdViewed();
    void onRewardAdCanceled();
    void confirm(ReliveTypeEnum earnedBy);

    static constexpr int kCountdownSeconds = 5;

    ReliveTypeEnum m_reliveType;
    SongData* m_songRecord = nullptr;
    int m_tiles = 0;
    int m_recordScore = 0;
    int m_curScore = 0;
    int m_reliveTimes = 0;
    bool m_isReliveCanceled = false;
    Callback m_videoCancelCallback;
    bool m_isCanceledManually = true;
    bool m_isDoubleCheck = false;

    float m_countdown = kCountdownSeconds;
    engine::Label* m_countdownLabel = nullptr;
    engine::ProgressTimer* m_countdownTimer = nullptr;
    /// What the second question takes the place of.
    std::vector<engine::Node*> m_infoNodes;
};
