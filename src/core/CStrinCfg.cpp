#include "core/CStrinCfg.h"

#include <tinyxml2.h>

#include "core/ShapingEngine.h"
#include "core/Utils.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

using namespace engine;

CStrinCfg* CStrinCfg::getInstance() {
    static auto* instance = new CStrinCfg;
    return instance;
}

const char* CStrinCfg::getMultiString(const char* key) const {
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? key : found->second.c_str();
}

void CStrinCfg::loadString(bool shape) {
    const std::optional<std::string> xml = files::read(m_file);
    tinyxml2::XMLDocument document;
    const bool parses = xml && document.Parse(xml->data(), xml->size()) == tinyxml2::XML_SUCCESS;
    const auto* root = parses ? document.FirstChildElement("string") : nullptr;
    if (!root) return reportUnreadable();
    for (const auto* item = root->FirstChildElement("item"); item;
         item = item->NextSiblingElement("item")) {
        const char* key = item->Attribute("key");
        const char* value = item->Attribute("value");
        if (key && value) m_texts[key] = shape ? ShapingEngine::render(value, false) : value;
    }
}

// The texts go on as they were, and those that no table has show their keys. A table is named once,
// however often its language is chosen again.
void CStrinCfg::reportUnreadable() {
    if (!m_reported.insert(m_file).second) return;
    log::warning(
        "[Language] The string table %s is missing or damaged; its texts are left as they "
        "were",
        m_file.c_str());
}

std::string localized(const std::string& key) {
    return CStrinCfg::getInstance()->getMultiString(key.c_str());
}

std::string localized(const std::string& key, int number) {
    return withNumber(localized(key), number);
}

std::string localized(const std::string& key, const std::string& text) {
    return withText(localized(key), text);
}
