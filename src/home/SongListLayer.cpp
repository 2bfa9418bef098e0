/*
 * Turns the catalogue into plain row records first and into nodes second. refreshListView stores
 * the output of listRows in m_rows; the table then asks for the height of a row and has
 * cellProcess fill its cell, with a node from m_pool if one is idle and a new one otherwise. Start
 * taps from the rows arrive at songItemCallback, which plays, sells or offers a video for the
 * song. The chosen tab and the scroll offset are kept in GameData, not in the layer.
 */
#include "home/SongListLayer.h"

#include "core/GameData.h"
#include "core/PlatformFunc.h"
#include "core/UIHelpers.h"
#include "core/Utils.h"
#include "core/zelUITableView.h"
#include "engine/ui/Menu.h"
#include "game/LotteryDialog.h"
#include "game/StartSong.h"
#include "home/HomeTop.h"
#include "home/HomeTopManager.h"
#include "home/PurchaseDialog.h"
#include "home/StarGroupFrame.h"
#include "platform/RewardedVideo.h"
#include "platform/SdkTools.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

using Row = SongListLayer::sItemInfo;
using RowKind = SongListLayer::RowKind;

constexpr int kItemTag = 999;

SongRankType selectedRank() {
    return static_cast<SongRankType>(GameData::getInstance()->getSelectSongListTab());
}

// Adds nothing for a song that is neither free, for sale nor unlocked by stars. Needs at least one
// row beforehand, because it looks at rows.back(); listRows puts the top card there.
void appendSong(std::vector<Row>& rows, SongData* song) {
    const SongUnlockType type = song->getUnlockType();
    if (type == SongUnlockType::Free || song->isForSale()) rows.push_back({RowKind::Song, {song}});
    if (type != SongUnlockType::Stars) return;

    const Row& last = rows.back();
    // Only neighbours are merged. With no other row between them, star songs that need 10, 10 and
    // 20 give a group of two and a group of one, while 10, 20 and 10 give three groups.
    const bool joins = last.kind == RowKind::StarGroup &&
                       last.songs.back()->getUnlockVal() == song->getUnlockVal();
    // The push can move the vector's storage and leave last dangling, so the next line asks for
    // rows.back() again.
    if (!joins) rows.push_back({RowKind::StarGroup, {}});
    rows.back().songs.push_back(song);
}

Size groupSize(const Row& row) {
    return StarGroupFrame::sizeFor(row.songs.size());
}

float heightOf(const Row& row) {
    if (row.kind == RowKind::TopCard) return SongListTopItem::kSize.height;
    if (row.kind == RowKind::StarGroup) return groupSize(row).height + SongListItem::kGap;
    return SongListItem::kPitch;
}

/// Shows a row in a node that was built for its kind. There is only one top card.
void refill(Node& item, const Row& row) {
    if (row.kind == RowKind::Song) static_cast<SongListItem&>(item).updateRecord(row.songs[0]);
    if (row.kind == RowKind::StarGroup) {
        static_cast<SongListStarGroupItem&>(item).updateRecord(row.songs, groupSize(row));
    }
}

void logEvent(const char* name) {
    SdkTools::getInstance()->logFBNullParamEvent(name);
}

void unlock(const SongData& song) {
    SongDataManager* songs = SongDataManager::shared();
    // A challenge that was played last would withhold the achievement for a new song.
    songs->setIsCurrentDailyChallenge(false);
    songs->saveIsLocked(song.getID(), false);
    songs->playEffect(kUnlockSongSound);
}

void play(SongData* song) {
    if (!startSong(song, SongStart::AsHomeSong)) return;
    SongDataManager::shared()->playEffect(kStartSongSound);
    logEvent("e_click_play_free");
}

void buy(SongData* song) {
    GameData* data = GameData::getInstance();
    // A balance equal to the price is enough: 300 diamonds buy a song for 300, while 299 open the
    // purchase dialog.
    if (data->getDiamondNum() < song->getUnlockVal()) {
        PurchaseDialog::open();
        return SongDataManager::shared()->playClickEffect();
    }
    // Comes before the charge, so that a song that cannot be prepared costs nothing.
    if (!prepareSong(song)) return;
    data->addDiamondsAndNotify(-song->getUnlockVal());
    unlock(*song);
    startSong(song, SongStart::AsHomeSong);
    logEvent("e_click_play_diamond");
}

}  // namespace

SongListLayer* SongListLayer::create() {
    return make<SongListLayer>();
}

bool SongListLayer::init() {
    const float notch = PlatformFunc::getInstance()->getTopNotchHeight();
    // The rank tab stands on listTop and the table ends 15 below it. With a notch of 40, listTop
    // lies 40 + 90 = 130 below the space kept for the top bar.
    const float listTop = height() - HomeTop::kHeight - (notch + 90);
    const float listHeight = listTop - 15;
    addTable(listHeight);
    addTouchShield(listHeight);
    addRankTab(listTop);
    refreshListView();
    if (PlatformFunc::isInDebugModel()) addDebugMenu();
    return true;
}

void SongListLayer::onExit() {
    storeOffset();
}

void SongListLayer::addTable(float listHeight) {
    m_table = zelUITableView::create({width(), listHeight}, {width(), 172});
    m_table->setAnchorPoint(anchor::bottomLeft);
    m_table->setCellProcessCallback([this](TableCell*) { cellProcess(); });
    m_table->setTabelViewNonFixCellSizeCallback(
        [this](TableView*, int index) { return onNonFixTableViewCellSizeRetrieved(index); });
    addChild(m_table);
}

// Keeps touches above the list from the rows that have scrolled out of sight there.
void SongListLayer::addTouchShield(float listHeight) {
    // The table starts at the layer's bottom, so its height is also its upper edge: at 900, a
    // touch at y 900 is held back and one at 899 is left to the rows.
    add(make<Node>(), {})->addListener()->onTouchBegan = [this, listHeight](const Touch& touch) {
        return isShown() && touch.location.y >= listHeight;
    };
}

void SongListLayer::addRankTab(float y) {
    m_rankTab = add(SongListRankTab::create({466, 60}, selectedRank()), {width() / 2, y});
    m_rankTab->setAnchorPoint(anchor::bottom);
    m_rankTab->setTabChangedCallback([this](TabStrip*) { onRankTabCallback(); });
}

void SongListLayer::addDebugMenu() {
    Menu* menu = add(make<Menu>(20), PerVec2(0.15f, 0.75f), 2);
    const auto addEntry = [menu](const char* text, Vec2 anchor, std::function<void()> action) {
        menu->addItem(zel_CreateLabel(text, 30, true), std::move(action));
        menu->children().back()->setAnchorPoint(anchor);
    };
    addEntry("Test", anchor::middle,
             [] { showDialog(LotteryDialog::create(), {}, zorder::kSceneDialog); });
    addEntry("Unlock Songs", anchor::left, [this] { unlockEverything(); });
    addEntry("Add Diamonds", anchor::left,
             [] { GameData::getInstance()->addDiamondsAndNotify(100); });
}

void SongListLayer::unlockEverything() {
    SongDataManager::shared()->unlockAllSongs(true);
    HomeTopManager* top = HomeTopManager::getInstance();
    top->setStarsCount(SongDataManager::shared()->getTotalStarsNum());
    if (HomeTop* bar = top->getHomeTopLayer()) bar->updateView();
    m_table->refreshTable();
}

// Works without nodes or shared state. One free song followed by two star songs of equal need
// gives four rows on the All tab: top card, song, star group, end space. The liked tab lists liked
// songs singly, whatever their unlock type.
std::vector<Row> SongListLayer::listRows(SongRankType tab, const std::vector<SongData*>& catalogue,
                                         SongData* homeSong) {
    std::vector<Row> rows;
    if (tab == SongRankType::All) {
        rows.push_back({RowKind::TopCard, {homeSong}});
        for (SongData* song : catalogue) appendSong(rows, song);
    } else {
        for (SongData* song : catalogue) {
            if (song->getIsLiked()) rows.push_back({RowKind::Song, {song}});
        }
    }
    // Closes both tabs, so an empty liked list still has one row. Its only song is null, so the
    // kind has to be tested before a song is used.
    rows.push_back({RowKind::EndSpace, {nullptr}});
    return rows;
}

void SongListLayer::refreshListView() {
    const SongDataManager* songs = SongDataManager::shared();
    m_rows = listRows(selectedRank(), songs->getSongDataList(), songs->getHomeSelectSong());
    m_table->cellCount = static_cast<int>(m_rows.size());
    m_table->reloadData();

    const float offset = GameData::getInstance()->getHomeListViewOffsetY();
    // Only the full list goes back to a stored offset. A value of kNoListOffset or more counts as
    // nothing stored.
    if (selectedRank() == SongRankType::All && offset < GameData::kNoListOffset) {
        m_table->getTableView()->setContentOffset({0, offset});
    }
}

Size SongListLayer::onNonFixTableViewCellSizeRetrieved(int index) const {
    return {width(), heightOf(m_rows[index])};
}

void SongListLayer::cellProcess() {
    Node* cell = m_table->getCurrentCell() ? m_table->getCurrentCell() : m_table->addCell();
    const Row& row = m_rows[m_table->getCurrentIndex()];
    const int kind = static_cast<int>(row.kind);

    Node* item = cell->childWithTag(kItemTag);
    if (item && cell->tag() == kind) return refill(*item, row);
    // The node is only detached; m_pool still holds it for a later row of its kind. A cell tagged
    // 1 that now needs kind 2 thus gives up its song row for a star group.
    if (item) item->removeFromParentAndCleanup(false);
    cell->setTag(kind);
    addSongListItem(cell, row);
}

void SongListLayer::addSongListItem(Node* cell, const Row& row) {
    Node* item = idleItem(row.kind);
    if (item) {
        // An idle node may still hang in a cell that waits for reuse, and has to leave it before
        // it gets a new parent.
        item->removeFromParentAndCleanup(false);
        refill(*item, row);
    } else {
        item = buildItem(row);
        if (!item) return;
        item->setAnchorPoint(anchor::bottom);
        item->setTag(kItemTag);
        m_pool.push_back({row.kind, item});
    }
    cell->add(item, {width() / 2, 0});
}

// A node in a cell that waits for reuse is idle too, or a second one would be built beside it.
Node* SongListLayer::idleItem(RowKind kind) const {
    for (const PooledItem& item : m_pool) {
        if (item.kind == kind && !item.node->isDescendantOf(*m_table)) return item.node;
    }
    return nullptr;
}

Node* SongListLayer::buildItem(const Row& row) {
    const auto onStart = [this](SongListItem* sender) { songItemCallback(sender); };
    switch (row.kind) {
        case RowKind::TopCard: return SongListTopItem::create(SongListTopItem::kSize, row.songs[0]);
        case RowKind::StarGroup: {
            auto* group =
                SongListStarGroupItem::create(row.songs, groupSize(row), SongListItem::kSize);
            group->setSongStartCallback(onStart);
            return group;
        }
        case RowKind::Song: {
            auto* item = SongListItem::create(SongListItem::kSize, row.songs[0], "Song List Layer");
            if (item) item->setStartCallback(onStart);
            return item;
        }
        case RowKind::EndSpace: break;
    }
    return nullptr;
}

void SongListLayer::songItemCallback(SongListItem* sender) {
    SongData* song = sender->getSongRecord();
    // Asked first, so that a song that can already be played is not charged or put behind a video.
    // A locked star song falls through all three tests, and the tap does nothing.
    if (song->isAvailableForPlay()) return play(song);
    if (song->getUnlockType() == SongUnlockType::Diamonds) return buy(song);
    if (song->getUnlockType() == SongUnlockType::Video) offerVideo(song);
}

void SongListLayer::offerVideo(SongData* song) {
    if (!prepareSong(song)) return;
    // The Ref keeps the layer alive for as long as the video's callback is held, even if the
    // screen is left meanwhile.
    showRewardedVideo([self = Ref(this), song] { self->onRewardAdViewed(song); });
}

void SongListLayer::onRewardAdViewed(SongData* song) {
    logEvent("e_click_play_adv");
    logVideoReward(VideoReward::Song);
    unlock(*song);
    // The song is unlocked in any case, but it starts only while the layer is still running.
    if (isRunning()) startSong(song, SongStart::AsHomeSong);
}

void SongListLayer::onRankTabCallback() {
    SongDataManager::shared()->playClickEffect();
    storeOffset();
    GameData::getInstance()->setSelectSongListTab(
        static_cast<int>(m_rankTab->getSelectedTabType()));
    refreshListView();
}

void SongListLayer::storeOffset() const {
    GameData::getInstance()->setHomeListViewOffsetY(m_table->getTableView()->contentOffset().y);
}
