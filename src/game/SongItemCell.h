#pragma once

#include "engine/ui/TableView.h"

class SongData;
class SongListItem;

/// A recommended song on the result screen: it starts at once, or after a video if it is locked.
class SongItemCell : public engine::TableCell {
public:
    static constexpr engine::Size kSize{675, 172};

    /// Replaces the row that the cell held.
    void initSongItemCell(SongData* song);

private:
    static void onSongStartCallback(SongListItem* sender);
    /// `screen` is the scene that offered the video.
    static void onRewardAdViewed(SongData* song, const engine::Node& screen);
};
