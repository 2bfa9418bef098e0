#include "core/MultiLangLabelTTF.h"

#include "core/CStrinCfg.h"
#include "core/Notifications.h"
#include "core/UIHelpers.h"
#include "core/Utils.h"
#include "engine/app/NotificationCenter.h"

using namespace engine;

MultiLangLabelTTF* MultiLangLabelTTF::create(const std::string& key, float fontSize, Color color) {
    return make<MultiLangLabelTTF>(key, fontSize, color);
}

MultiLangLabelTTF::MultiLangLabelTTF(std::string key, float fontSize, Color color)
    : m_localStringKey(std::move(key)) {
    setColor(color);
    setLabelFontSize(fontSize);
    readText();
    notifications().observe(this, msg::kLanguageChange, [this](Object*) { readText(); });
}

void MultiLangLabelTTF::setLabelFontSize(float size) {
    setSystemFont(kSystemFont, size);
}

void MultiLangLabelTTF::setMaxLabelWidth(float maxWidth) {
    shrinkToWidth(this, maxWidth);
}

void MultiLangLabelTTF::readText() {
    setText(localized(m_localStringKey));
}
