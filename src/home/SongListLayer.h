#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "home/SongListRankTab.h"
#include "home/SongListStarGroupItem.h"
#include "home/SongListTopItem.h"

class zelUITableView;

/// The home screen's first tab: the catalogue, or the liked songs, as a list from which a song is
/// started, bought, or unlocked with a video.
class SongListLayer : public engine::Layer {
public:
    enum class RowKind { EndSpace = 0, Song = 1, StarGroup = 2, TopCard = 3 };

    /// One row of the list.
    struct sItemInfo {
        RowKind kind;
        std::vector<SongData*> songs;

        bool operator==(const sItemInfo&) const = default;
    };

    static SongListLayer* create();
    bool init() override;

    static std::vector<sItemInfo> listRows(SongRankType tab,
                                           const std::vector<SongData*>& catalogue,
                                           SongData* homeSong);

    /// Lists the selected rank tab's songs anew.
    void refreshListView();

protected:
    void onExit() override;

private:
    void addTable(float listHeight);
    void addTouchShield(float listHeight);
    void addRankTab(float y);
    void addDebugMenu();
    void unlockEverything();

    void cellProcess();
    engine::Size onNonFixTableViewCellSizeRetrieved(int index) const;
    void addSongListItem(engine::Node* cell, const sItemInfo& row);
    engine::Node* buildItem(const sItemInfo& row);
    engine::Node* idleItem(RowKind kind) const;

    void songItemCallback(SongListItem* sender);
    void offerVideo(SongData* song);
    void onRewardAdViewed(SongData* song);
    void onRankTabCallback();
    void storeOffset() const;

    struct PooledItem {
        RowKind kind;
        engine::Ref<engine::Node> node;
    };

    SongListRankTab* m_rankTab = nullptr;
    zelUITableView* m_table = nullptr;
    std::vector<sItemInfo> m_rows;
    /// Every row node that has been built, in view or not.
    std::vector<PooledItem> m_pool;
};
