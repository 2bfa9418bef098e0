#pragma once

#include <string>
#include <vector>

#include "base/BasicScene.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"

/// The first scene. It loads one entry of its list a tick while a ring fills, then opens the home
/// scene or, on the very first start, a song.
class LoadingScene : public BasicScene {
public:
    struct ResInfo {
        enum class Kind { Image = 0, Sheet = 1, Sound = 2, Step = 5 };

        Kind kind;
        std::string name;
    };

    static LoadingScene* createScene();

    void initData() override;
    void initRes() override;
    void screenAdaptation() override {}
    void onClickKeyBack(engine::KeyCode) override {}

protected:
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;

private:
    void prefetchPictures() const;
    void addRing();
    void addHeadphoneTip();
    void queueLoading();
    void onLoading();
    void updateProgress();
    void doFinish();
    void changeScene();

    engine::Label* m_percentLabel = nullptr;
    engine::ProgressTimer* m_ring = nullptr;
    std::size_t m_nextEntry = 0;
    std::vector<ResInfo> m_entries;
};
