#pragma once

#include "base/BasicLayer.h"
#include "event/EventPackage.h"

/// The screen of the timed event: the time left, the badges collected and the five reward boxes.
/// It wears the event's package of art when that is ready, and explains itself the first time.
class EventLayer : public BasicLayer {
public:
    static EventLayer* createLayer();
    /// Gives back the package's pictures, which no other screen shows.
    ~EventLayer() override;

    void initData() override;
    void initRes() override;
    void openLayer() override;
    void closeLayer() override;
    /// Does what the close button in sight does: the guide's, or the screen's.
    void onClickKeyBack();

protected:
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;

private:
    void loadLayout();
    void keepPackageSheets() const;
    void initHeader();
    void lowerBelowNotch();
    void updateProgress();
    void updateBoxView();
    void showLockedBox(int index);
    void showClaimableBox(int index);
    void showClaimedBox(int index);
    void initGuide();
    engine::Node* box(int index) const;

    void onBoxTipClick(int index);
    void onBoxClaimClick(int index);
    void onGuideBtnClick();
    void onGuideCloseBtnClick();
    void onCloseBtnClick() { closeLayer(); }

    engine::Node* m_guideNode = nullptr;
    /// What the package's layout loaded; nothing while the built-in art serves.
    EventPackage::ScreenPictures m_packagePictures;
};
