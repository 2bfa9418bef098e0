#include "core/UserSave.h"

#include <cmath>
#include <limits>

#include "core/Json.h"
#include "core/UDManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

void importValue(const std::string& key, const rapidjson::Value& value) {
    UDManager* store = UDManager::getInstance();
    if (value.IsBool()) {
        store->setUserBoolValue(key, value.GetBool());
    } else if (value.IsString()) {
        store->setUserStringValue(key, textOf(value));
    } else if (value.IsInt()) {
        store->setUserIntValue(key, value.GetInt());
    } else if (value.IsUint()) {
        store->setUserIntValue(key, static_cast<int>(value.GetUint()));
    } else if (value.IsDouble() &&
               std::abs(value.GetDouble()) <= std::numeric_limits<float>::max()) {
        store->setUserFloatValue(key, value.GetFloat());
    } else if (value.IsDouble()) {
        store->setUserDoubleValue(key, value.GetDouble());
    }
}

}  // namespace

UserSave::UserSave() : m_path(files::writableFolder() + "UserDefault.json") {}

UserSave UserSave::create() {
    settings().flush();
    UserSave importer;
    importer.initWithJson();
    return importer;
}

bool UserSave::initWithJson() const {
    const auto document = readJson(m_path);
    if (!document || !document->IsObject()) return false;
    for (const auto& member : document->GetObject()) {
        // Clearing that flag would repeat the import over the player's progress at every start.
        const std::string key = textOf(member.name);
        if (key != UDManager::kDataRestoredKey) importValue(key, member.value);
    }
    return true;
}
