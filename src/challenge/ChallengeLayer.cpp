/*
 * Stacks the calendar, the song card and the reward bar in one column, then scales that column if
 * it would reach the tab bar. Choosing a day in the calendar stores it in the daily manager, and
 * the song card is refreshed from there. The card's start button launches its song as a daily
 * challenge. The order in init matters, because the bar is placed from the card and the fitting
 * measures the bar.
 */
#include "challenge/ChallengeLayer.h"

#include <algorithm>

#include "challenge/ChallengeCalendar.h"
#include "challenge/ChallengeRewardBar.h"
#include "challenge/ChallengeSongItem.h"
#include "challenge/DailyManager.h"
#include "core/PlatformFunc.h"
#include "core/ResourceHandler.h"
#include "game/StartSong.h"
#include "home/HomeTab.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "ChallengeLayer.plist";
constexpr const char* kSheetImage = "ChallengeLayer.png";
/// Between the reward bar and the tab bar, whose picture stands above its top.
constexpr float kTabBarClearance = 10;

SongData* selectedSong() {
    const DailyManager* daily = DailyManager::getInstance();
    return daily->getChallengeSong(daily->getSelectMonthDay());
}

}  // namespace

ChallengeLayer* ChallengeLayer::create() {
    return make<ChallengeLayer>();
}

ChallengeLayer::ChallengeLayer() {
    // Requested in the constructor, before init creates the pieces of the tab.
    ResourceHandler::getInstance()->toloadPlist(kSheet);
}

ChallengeLayer::~ChallengeLayer() {
    ResourceHandler::getInstance()->unloadPlistDelay(kSheet, kSheetImage);
}

bool ChallengeLayer::init() {
    // A notch pushes the whole column down by its own height, which is what can make it too long
    // for the tab.
    const float top = height() - 110 - PlatformFunc::getInstance()->getTopNotchHeight();
    m_column = add(make<Node>(), {width() / 2, top});
    addCalendar();
    addSongCard();
    addRewardBar();
    fitAboveTabBar();
    return true;
}

// The pieces hang from the top of the column, at its x.

void ChallengeLayer::addCalendar() {
    m_calendar = m_column->add(ChallengeCalendar::create(), {0, 0});
    m_calendar->setAnchorPoint(anchor::top);
    m_calendar->setCellSelectCallback(std::bind_front(&ChallengeLayer::onSelectCallback, this));
}

void ChallengeLayer::addSongCard() {
    // Anchored at the bottom, so the card's lower edge is 820 below the column's top however tall
    // the card is.
    m_songCard = m_column->add(ChallengeSongItem::create(selectedSong()), {0, -820});
    m_songCard->setAnchorPoint(anchor::bottom);
    m_songCard->setStartCallback(&ChallengeLayer::onStartCallback);
}

void ChallengeLayer::addRewardBar() {
    m_rewardBar = ChallengeRewardBar::create({width(), 190});
    m_rewardBar->setAnchorPoint(anchor::middle);
    // The bar's middle comes to 820 + 135 = 955 below the column's top, so its own 190 units span
    // 860 to 1050.
    m_column->add(m_rewardBar, {0, m_songCard->y() - 135});
}

// Under a notch the column may reach down behind the tab bar: then it shrinks to end above it.
void ChallengeLayer::fitAboveTabBar() {
    // Measures the bar's children, not its nominal box, and converts their corners to this layer's
    // coordinates to compare them with the column's y.
    float lowest = m_column->y();
    for (const auto& piece : m_rewardBar->children()) {
        lowest = std::min(lowest, toLocal(piece->worldBox().origin()).y);
    }
    const float reach = m_column->y() - lowest;
    const float room = m_column->y() - (HomeTab::kHeight + kTabBarClearance);
    // The column scales about its top, so that edge stays put and the lowest piece moves up. With
    // a reach of 1000 and a room of 900 the scale is 0.9; a column that fits is never enlarged.
    if (reach > room) m_column->setScale(room / reach);
}

void ChallengeLayer::onSelectCallback(ChallengeCalendar* calendar) {
    // The calendar calls back only from selectCell, after setting the selected cell, so it is not
    // null here.
    const int day = calendar->getSelectCell()->getCellModel()->getMonthDay();
    // Must come before the card is updated, since selectedSong() reads the day back from the
    // manager.
    DailyManager::getInstance()->setSelectMonthDay(day);
    m_songCard->updateRecord(selectedSong());
}

void ChallengeLayer::onStartCallback(ChallengeSongItem* card) {
    // The start sound plays only if the song really starts.
    if (!startSong(card->getSongRecord(), SongStart::DailyChallenge)) return;
    SongDataManager::shared()->playEffect(kStartSongSound);
}
