#pragma once

#include <functional>

#include "engine/text/Label.h"

class SongData;
class StarsView;

/// The card of a challenge day's song, with a button to listen to it and one to play it.
class ChallengeSongItem : public engine::Node {
public:
    using Callback = std::function<void(ChallengeSongItem*)>;

    /// The song is not owned. Without one the card is blank and its buttons do nothing.
    static ChallengeSongItem* create(SongData* song);

    explicit ChallengeSongItem(SongData* song);

    bool init() override;
    /// Shows another song.
    void updateRecord(SongData* song);
    void updateView();

    SongData* getSongRecord() const { return m_songRecord; }
    void setSongRecord(SongData* song) { m_songRecord = song; }
    Callback getStartCallback() const { return m_startCallback; }
    void setStartCallback(Callback callback) { m_startCallback = std::move(callback); }

private:
    void addBackground();
    void addListenButton();
    void addStartButton();
    void addSongDetails();

    SongData* m_songRecord;
    Callback m_startCallback;
    engine::Label* m_title = nullptr;
    engine::Label* m_author = nullptr;
    StarsView* m_stars = nullptr;
};
