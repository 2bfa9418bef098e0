#pragma once

#include <string>

#include "core/LanguageType.h"
#include "engine/input/InputListener.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"

/// One language in the picker. A tap selects it; a drag is left to the list.
class LanguageListItem : public engine::Sprite {
public:
    static LanguageListItem* create(LanguageType language, const std::string& displayName);
    LanguageListItem(LanguageType language, const std::string& displayName);

    /// Refills a reused row.
    void updateView(LanguageType language, const std::string& displayName);

    LanguageType getLanguageType() const { return m_languageType; }
    void setLanguageType(LanguageType language) { m_languageType = language; }
    bool getIsSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }

private:
    void initView();
    void listen();
    bool isCurrent() const;
    void onLanguageNotified();

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

    LanguageType m_languageType = LanguageType::English;
    engine::NineSliceSprite* m_background = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Sprite* m_mark = nullptr;
    bool m_isSelected = false;
    bool m_moved = false;
};
