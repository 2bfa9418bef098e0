#pragma once

#include <string>

#include "core/MySprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

/// The strip with the player's diamonds and stars, which animates their changes, and the offer of
/// diamonds for a video. It starts at the window's top, below the notch.
class HomeTop : public engine::Layer {
public:
    static constexpr float kHeight = 98;

    static HomeTop* create();
    bool init() override;

    void updateView();

    /// Switches off the diamond and star buttons, but not the video.
    bool getIsClickDisable() const { return m_isClickDisable; }
    void setIsClickDisable(bool disable) { m_isClickDisable = disable; }

    engine::Vec2 getDiamondIconGlobalPos() const { return m_diamonds.icon->worldPosition(); }
    engine::Vec2 getStarIconGlobalPos() const { return m_stars.icon->worldPosition(); }

private:
    struct Counter {
        engine::Node* icon = nullptr;
        engine::Label* label = nullptr;
    };

    MySprite* addButton(const std::string& frameName, float widthShare,
                        MySprite::Callback callback);
    Counter addCounter(const std::string& iconFrame, float widthShare, MySprite::Callback callback);
    void addDiamondButton();
    void addStarsButton();
    void addVideoButton();

    void onDiamondUpdated(const engine::Object* payload);
    void onStarUpdated(const engine::Object* payload);
    void onDiamondBtnClick();
    void onStarsBtnClick();
    static void onVideoClick();
    static void onRewardAdViewed();

    bool m_isClickDisable = false;
    Counter m_diamonds;
    Counter m_stars;
};
