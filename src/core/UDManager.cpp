/*
 * Passes typed reads and writes on to the settings store and mirrors two flags in memory. A flag's
 * setter changes the member and the stored value together, and its read function feeds the stored
 * value or a fallback through that setter. The constructor does this for both flags, so they are
 * loaded before the instance can be used.
 */
#include "core/UDManager.h"

#include "core/Utils.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kDailyFirstOpenKey = "key_daily_first_open";

}  // namespace

UDManager::UDManager() {
    init();
}

UDManager* UDManager::getInstance() {
    static auto* instance = new UDManager;
    return instance;
}

bool UDManager::init() {
    // The fallbacks count only while the keys are absent. Calling `init` again reloads the flags
    // from the store but puts the view scale and offset back to 1 and 0.
    readDailyFirstOpen(true);
    readDataRestored(false);
    m_viewScale = 1;
    m_viewOffX = 0;
    return true;
}

void UDManager::setDailyFirstOpen(bool value) {
    m_dailyFirstOpen = value;
    setUserBoolValue(kDailyFirstOpenKey, value);
}

void UDManager::readDailyFirstOpen(bool fallback) {
    // Going through the setter writes the result back: with no stored key and a fallback of true,
    // the key exists afterwards and holds true.
    setDailyFirstOpen(getUserBoolValue(kDailyFirstOpenKey, fallback));
}

void UDManager::setDataRestored(bool value) {
    m_dataRestored = value;
    setUserBoolValue(kDataRestoredKey, value);
}

void UDManager::readDataRestored(bool fallback) {
    setDataRestored(getUserBoolValue(kDataRestoredKey, fallback));
}

int UDManager::getUserIntValue(const std::string& key, int fallback) const {
    return settings().getInt(key, fallback);
}

bool UDManager::getUserBoolValue(const std::string& key, bool fallback) const {
    return settings().getBool(key, fallback);
}

std::string UDManager::getUserStringValue(const std::string& key,
                                          const std::string& fallback) const {
    return settings().getString(key, fallback);
}

std::vector<int> UDManager::getUserNumbers(const std::string& key) const {
    std::vector<int> numbers;
    Split2Int(getUserStringValue(key, ""), numbers, ",");
    return numbers;
}

void UDManager::setUserIntValue(const std::string& key, int value) {
    settings().setInt(key, value);
}

void UDManager::setUserBoolValue(const std::string& key, bool value) {
    settings().setBool(key, value);
}

void UDManager::setUserStringValue(const std::string& key, const std::string& value) {
    settings().setString(key, value);
}

void UDManager::setUserFloatValue(const std::string& key, float value) {
    settings().setFloat(key, value);
}

void UDManager::setUserDoubleValue(const std::string& key, double value) {
    settings().setDouble(key, value);
}
