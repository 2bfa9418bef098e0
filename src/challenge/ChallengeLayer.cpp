#include "challenge/ChallengeLayer.h"

#include "challenge/ChallengeCalendar.h"
#include "challenge/ChallengeRewardBar.h"
#include "challenge/ChallengeSongItem.h"
#include "challenge/DailyManager.h"
#include "core/PlatformFunc.h"
#include "core/ResourceHandler.h"
#include "game/StartSong.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "ChallengeLayer.plist";
constexpr const char* kSheetImage = "ChallengeLayer.png";

SongData* selectedSong() {
    const DailyManager* daily = DailyManager::getInstance();
    return daily->getChallengeSong(daily->getSelectMonthDay());
}

}  // namespace

ChallengeLayer* ChallengeLayer::create() {
    return make<ChallengeLayer>();
}

ChallengeLayer::ChallengeLayer() {
    ResourceHandler::getInstance()->toloadPlist(kSheet);
}

ChallengeLayer::~ChallengeLayer() {
    ResourceHandler::getInstance()->unloadPlistDelay(kSheet, kSheetImage);
}

bool ChallengeLayer::init() {
    addCalendar();
    addSongCard();
    addRewardBar();
    return true;
}

void ChallengeLayer::addCalendar() {
    const float top = height() - 110 - PlatformFunc::getInstance()->getTopNotchHeight();
    m_calendar = add(ChallengeCalendar::create(), {width() / 2, top});
    m_calendar->setAnchorPoint(anchor::top);
    m_calendar->setCellSelectCallback(std::bind_front(&ChallengeLayer::onSelectCallback, this));
}

void ChallengeLayer::addSongCard() {
    m_songCard =
        add(ChallengeSongItem::create(selectedSong()), {width() / 2, m_calendar->y() - 820});
    m_songCard->setAnchorPoint(anchor::bottom);
    m_songCard->setStartCallback(&ChallengeLayer::onStartCallback);
}

void ChallengeLayer::addRewardBar() {
    auto* bar = ChallengeRewardBar::create({width(), 190});
    bar->setAnchorPoint(anchor::middle);
    add(bar, {width() / 2, m_songCard->y() - 135});
}

void ChallengeLayer::onSelectCallback(ChallengeCalendar* calendar) {
    const int day = calendar->getSelectCell()->getCellModel()->getMonthDay();
    DailyManager::getInstance()->setSelectMonthDay(day);
    m_songCard->updateRecord(selectedSong());
}

void ChallengeLayer::onStartCallback(ChallengeSongItem* card) {
    if (!startSong(card->getSongRecord(), SongStart::DailyChallenge)) return;
    SongDataManager::shared()->playEffect(kStartSongSound);
}
