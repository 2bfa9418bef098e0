#include "core/GameData.h"

#include <algorithm>

#include "base/LayerParam.h"
#include "core/Codec.h"
#include "core/Notifications.h"
#include "core/UDManager.h"
#include "core/Utils.h"
#include "engine/app/NotificationCenter.h"
#include "engine/storage/Settings.h"
#include "game/Rewards.h"

using namespace engine;

namespace {

constexpr const char* kDiamondsKey = "diamonds_sec";
constexpr const char* kStarsKey = "stars_sec";
constexpr const char* kGuideShownKey = "key_show_guide";
constexpr const char* kReliveRatedKey = "relive_rate";
constexpr const char* kFirstEnterRewardKey = "key_first_enter_reward";
constexpr const char* kEventGuideKey = "key_show_event_guide";
constexpr const char* kGameCountKey = "key_game_count";

UDManager& store() {
    return *UDManager::getInstance();
}

std::string encoded(const std::string& text) {
    return veskSaveData(text.data(), static_cast<unsigned int>(text.size()));
}

}  // namespace

GameData::GameData() {
    initData();
}

GameData* GameData::getInstance() {
    static auto* instance = new GameData;
    return instance;
}

void GameData::initData() {
    initKey();
    readGuideShown(false);
    readGameCount(0);
    readFirstEnterReward(true);
    readShowEventGuide(false);
    readIsReliveRated(false);
    setEventResPath("");
}

void GameData::initKey() {
    m_gameOverTimes = 0;
    m_diamondNum = std::max(loadIntDataByKey(kDiamondsKey, kStartingDiamonds), 0);
    m_starsSec = std::max(loadIntDataByKey(kStarsKey, 0), 0);
    m_selectHomeTab = 0;
    m_selectSongListTab = 0;
    m_listOffsets.fill(kNoListOffset);
}

int GameData::loadIntDataByKey(const std::string& key, int fallback) {
    return String2Int(loadStringDataByKey(key, Int2String(fallback)));
}

std::string GameData::loadStringDataByKey(const std::string& key, const std::string& fallback) {
    return veskParseData(store().getUserStringValue(key, encoded(fallback)));
}

void GameData::saveDataByKeyValue(const std::string& key, int value) {
    store().setUserStringValue(key, encoded(Int2String(value)));
}

void GameData::setDiamondNum(int diamonds) {
    m_diamondNum = std::max(diamonds, 0);
    saveDataByKeyValue(kDiamondsKey, changedCount(m_diamondNum, m_promisedDiamonds));
}

void GameData::addDiamonds(int change) {
    setDiamondNum(changedCount(m_diamondNum, change));
}

void GameData::addDiamondsAndNotify(int change) {
    addDiamonds(change);
    notifications().post(msg::kUpdateDiamond, LayerParam::create(change));
}

void GameData::promiseDiamonds(int count) {
    m_promisedDiamonds += count;
    setDiamondNum(m_diamondNum);
    // At once, since what they were given for may be marked as spent in another file.
    settings().flush();
}

void GameData::deliverDiamonds(int count) {
    m_promisedDiamonds -= count;
    addDiamondsAndNotify(count);
}

void GameData::setStarsSec(int stars) {
    m_starsSec = std::max(stars, 0);
    saveDataByKeyValue(kStarsKey, m_starsSec);
}

void GameData::setGuideShown(bool shown) {
    m_guideShown = shown;
    store().setUserBoolValue(kGuideShownKey, shown);
}

void GameData::readGuideShown(bool fallback) {
    setGuideShown(store().getUserBoolValue(kGuideShownKey, fallback));
}

void GameData::setIsReliveRated(bool rated) {
    m_isReliveRated = rated;
    store().setUserBoolValue(kReliveRatedKey, rated);
}

void GameData::readIsReliveRated(bool fallback) {
    setIsReliveRated(store().getUserBoolValue(kReliveRatedKey, fallback));
}

void GameData::setFirstEnterReward(bool first) {
    m_firstEnterReward = first;
    store().setUserBoolValue(kFirstEnterRewardKey, first);
}

void GameData::readFirstEnterReward(bool fallback) {
    setFirstEnterReward(store().getUserBoolValue(kFirstEnterRewardKey, fallback));
}

void GameData::setShowEventGuide(bool shown) {
    m_showEventGuide = shown;
    store().setUserBoolValue(kEventGuideKey, shown);
}

void GameData::readShowEventGuide(bool fallback) {
    setShowEventGuide(store().getUserBoolValue(kEventGuideKey, fallback));
}

void GameData::setGameCount(int count) {
    m_gameCount = count;
    store().setUserIntValue(kGameCountKey, count);
}

void GameData::readGameCount(int fallback) {
    setGameCount(store().getUserIntValue(kGameCountKey, fallback));
}

void GameData::updateGameCount(int change) {
    setGameCount(changedCount(m_gameCount, change));
}

void GameData::refreshGameCount(int count) {
    setGameCount(std::max(m_gameCount, count));
}
