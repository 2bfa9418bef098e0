#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"

class ThemeModel;

/// A theme's card in the shop. It marks the theme in use, offers an unlocked one for use, and
/// offers a locked one for diamonds or a video.
class ThemeItem : public engine::Node {
public:
    /// The theme is one of `ThemeManager`'s, which outlive the card.
    static ThemeItem* create(const ThemeModel* theme);
    explicit ThemeItem(const ThemeModel* theme);

    bool init() override;
    void updateView();

private:
    void initImages(engine::Node* root);
    void initButtons(engine::Node* root);
    void addLabels();
    void onLanguageNotified();

    void trialCallback();
    void unlockCallback();
    void useItCallback();
    void onRewardAdViewed();
    void unlockAndUse();
    void use();

    const ThemeModel* m_theme;
    engine::ImageView* m_lockMark = nullptr;
    engine::ImageView* m_inUseMark = nullptr;
    engine::ImageView* m_adButton = nullptr;
    engine::ImageView* m_diamondButton = nullptr;
    engine::ImageView* m_useButton = nullptr;
    engine::Label* m_adLabel = nullptr;
    engine::Label* m_useLabel = nullptr;
};
