/*
 * Stacks the song rows of one star group inside a frame. The constructor and later refills both go
 * through updateRecord, which resizes the group, updates the frame and lays out the rows; rows are
 * reused by index, built when there are too few, and hidden when there are too many.
 */
#include "home/SongListStarGroupItem.h"

#include "home/StarGroupFrame.h"

using namespace engine;

SongListStarGroupItem* SongListStarGroupItem::create(const std::vector<SongData*>& songs, Size size,
                                                     Size songItemSize) {
    return make<SongListStarGroupItem>(songs, size, songItemSize);
}

SongListStarGroupItem::SongListStarGroupItem(const std::vector<SongData*>& songs, Size size,
                                             Size songItemSize)
    : m_songItemSize(songItemSize), m_frame(add(make<StarGroupFrame>(), {})) {
    updateRecord(songs, size);
}

void SongListStarGroupItem::updateRecord(const std::vector<SongData*>& songs, Size size) {
    setSize(size);
    m_frame->setPosition(center());
    // The songs of a group share one unlock value, so the last one can speak for all.
    m_frame->update(size, songs.empty() ? 0 : songs.back()->getUnlockVal());
    initSongListView(songs);
}

void SongListStarGroupItem::initSongListView(const std::vector<SongData*>& songs) {
    hideSongItems();
    const float pitch = m_songItemSize.height + SongListItem::kGap;
    for (std::size_t index = 0; index < songs.size(); ++index) {
        SongListItem* item = itemShowing(index, songs[index]);
        if (!item) return;
        item->setVisible(true);
        // The first song stands on top. With three songs and a pitch of 150 + 12 = 162, the rows
        // sit at 336, 174 and 12.
        item->setPosition({width() / 2, (songs.size() - 1 - index) * pitch + SongListItem::kGap});
    }
}

SongListItem* SongListStarGroupItem::itemShowing(std::size_t index, SongData* song) {
    if (index < m_items.size()) {
        m_items[index]->updateRecord(song);
        return m_items[index];
    }
    SongListItem* item = SongListItem::create(m_songItemSize, song, "Song List Group");
    if (!item) return nullptr;
    item->setAnchorPoint(anchor::bottom);
    item->setStartCallback([this](SongListItem* sender) {
        // Looked up at the tap, so the callback can be set after the rows are built.
        if (m_onSongStart) m_onSongStart(sender);
    });
    addChild(item);
    return m_items.emplace_back(item);
}

void SongListStarGroupItem::removeFromParentAndCleanup(bool cleanUp) {
    Node::removeFromParentAndCleanup(cleanUp);
    hideSongItems();
}

void SongListStarGroupItem::hideSongItems() {
    for (SongListItem* item : m_items) item->setVisible(false);
}
