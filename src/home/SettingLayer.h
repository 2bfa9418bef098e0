#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "home/SettingSheet.h"

/// The home screen's settings tab: a list of rows that open a dialog or a web page, or switch the
/// sound.
class SettingLayer : public engine::Layer {
public:
    /// In the order of the list; a row's number is its tag.
    enum class Row { Shop, Sound, Rate, Language, Privacy, Terms, Consent, Version };

    SettingLayer();

    bool init() override;

private:
    void initView();
    engine::Node* createRow(Row row, const char* textKey, const char* icon);
    engine::Node* addRightSide(engine::Node* item, Row row);

    void onItemClick(Row row);
    void onShopClick();
    void onSoundClick();
    void onRateClick();
    void onLanguageClick();
    void onPrivacyClick();
    void onTermsClick();
    void onDevInfoClick();

    SettingSheet m_sheet;
    engine::Sprite* m_soundSwitch = nullptr;
};
