/*
 * Looks up configured addresses, first among the overrides and then in the property list file.
 */
#include "core/AppSettings.h"

#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

using namespace engine;

AppSettings* AppSettings::getInstance() {
    static auto* instance = new AppSettings;
    return instance;
}

std::string AppSettings::get(const std::string& key) const {
    // An override wins even when its text is empty. Otherwise the file is read anew on each call.
    if (const auto found = m_overrides.find(key); found != m_overrides.end()) return found->second;
    if (!files::exists(kFile)) return {};
    return property(readPropertyList(kFile).value_or(PropertyMap{}), key).asText();
}
