#pragma once

#include <functional>

#include "base/NinePNGBaseDialog.h"

/// Scatters a handful of diamonds around a point and flies them into the top bar. It may credit
/// them when they have landed, and then removes itself.
class CollectRewardDialog : public NinePNGBaseDialog {
public:
    using FinishCallback = std::function<void(engine::Object* dialog)>;

    static constexpr const char* kSound = "audio/sign_in.mp3";

    static CollectRewardDialog* create(int count);
    explicit CollectRewardDialog(int count);

    void initView() override;

    int getRewardCount() const { return m_rewardCount; }
    void setRewardCount(int count) { m_rewardCount = count; }
    /// Whether the screen is dimmed meanwhile.
    bool getHasBgMarsk() const { return m_hasBgMarsk; }
    void setHasBgMarsk(bool has) { m_hasBgMarsk = has; }
    /// Whether the dialog itself credits the diamonds. They are stored as they set off, and join
    /// the balance when they land or the dialog leaves early.
    bool getNeedSaveRewardResult() const { return m_needSaveRewardResult; }
    void setNeedSaveRewardResult(bool saves) { m_needSaveRewardResult = saves; }
    /// Where the diamonds appear, in world space.
    engine::Vec2 getInitPos() const { return m_initPos; }
    void setInitPos(engine::Vec2 position) { m_initPos = position; }
    /// Whether it brings a top bar of its own, for a scene without one.
    bool getIsShowTopDiamond() const { return m_isShowTopDiamond; }
    void setIsShowTopDiamond(bool shows) { m_isShowTopDiamond = shows; }
    /// Runs once, after the diamonds are credited and before the dialog goes.
    void setFinishCallback(const FinishCallback& callback) { m_finishCallback = callback; }

protected:
    void onExit() override;

private:
    /// Returns where its diamond icon will come to rest.
    engine::Vec2 dropInTopBar();
    void scatterDiamonds(engine::Vec2 target);
    engine::Action flight(int index, engine::Vec2 offset, engine::Vec2 target) const;
    void onDelayPlaySound();
    void creditOnce();
    void onFinished();

    int m_rewardCount;
    bool m_hasBgMarsk = false;
    bool m_needSaveRewardResult = false;
    bool m_isOwed = false;
    engine::Vec2 m_initPos;
    bool m_isShowTopDiamond = false;
    FinishCallback m_finishCallback;
};
