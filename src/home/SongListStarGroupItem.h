#pragma once

#include <vector>

#include "home/SongListItem.h"

class StarGroupFrame;

/// The song list's row for songs that wait for the same total of stars. It keeps the song rows that
/// it has built, for the next songs that it is given.
class SongListStarGroupItem : public engine::Node {
public:
    static SongListStarGroupItem* create(const std::vector<SongData*>& songs, engine::Size size,
                                         engine::Size songItemSize);
    SongListStarGroupItem(const std::vector<SongData*>& songs, engine::Size size,
                          engine::Size songItemSize);

    void updateRecord(const std::vector<SongData*>& songs, engine::Size size);
    void removeFromParentAndCleanup(bool cleanUp) override;

    engine::Size getItemSize() const { return size(); }
    void setItemSize(engine::Size itemSize) { setSize(itemSize); }
    engine::Size getSongItemSize() const { return m_songItemSize; }
    void setSongItemSize(engine::Size itemSize) { m_songItemSize = itemSize; }
    /// Receives the song's row, not the group.
    SongListItem::Callback getSongStartCallback() const { return m_onSongStart; }
    void setSongStartCallback(SongListItem::Callback start) { m_onSongStart = std::move(start); }

private:
    void initSongListView(const std::vector<SongData*>& songs);
    SongListItem* itemShowing(std::size_t index, SongData* song);
    void hideSongItems();

    engine::Size m_songItemSize;
    SongListItem::Callback m_onSongStart;
    StarGroupFrame* m_frame;
    std::vector<SongListItem*> m_items;
};
