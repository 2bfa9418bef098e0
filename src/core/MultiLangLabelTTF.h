#pragma once

#include <string>

#include "engine/text/Label.h"

/// A system-font label that shows the text of a string-table key and follows the language.
class MultiLangLabelTTF : public engine::Label {
public:
    static MultiLangLabelTTF* create(const std::string& key, float fontSize,
                                     engine::Color color = engine::colors::white);

    MultiLangLabelTTF(std::string key, float fontSize, engine::Color color);

    void setLabelFontSize(float size);
    /// Scales the present text down to that width if it is wider.
    void setMaxLabelWidth(float maxWidth);

    std::string getLocalStringKey() const { return m_localStringKey; }
    /// The text follows at the next change of language.
    void setLocalStringKey(std::string key) { m_localStringKey = std::move(key); }

private:
    void readText();

    std::string m_localStringKey;
};
