#pragma once

#include "base/BannerDialog.h"
#include "engine/text/Label.h"

class SongData;
class SongTileData;

/// Plays a song by itself, and then the rest of the catalogue. Each song that it plays replaces the
/// catalogue's loaded song, so whoever starts a game afterwards must load their own again.
class SongListenDialog : public BannerDialog {
public:
    /// Opens the preview of a song on the running scene.
    static void open(int songID);

    SongListenDialog();
    void initView() override;

    int getSongID() const { return m_songID; }
    void setSongID(int id) { m_songID = id; }
    bool getIsLitening() const { return m_isListening; }
    void setIsLitening(bool listening) { m_isListening = listening; }

protected:
    void onExit() override;

private:
    void addTitle();
    void addButtons();
    void addProgress(float y);

    void start();
    void stop();
    /// Loads the nearest song in that direction that can be loaded, if there is one.
    void changSong(int step);
    void skip(int step);
    void onSoundPlaying(float seconds);
    void playTile(const SongTileData& tile, float ticks);
    void showProgress(float share);
    void showPlayButton();

    void onNextClick() { skip(1); }
    void onLastClick() { skip(-1); }
    void onStartClick();

    int m_songID = 0;
    bool m_isListening = false;
    std::size_t m_tileIndex = 0;
    /// In ticks from the start of the current tile.
    float m_position = 0;
    SongData* m_song = nullptr;
    engine::Label* m_title = nullptr;
    engine::Node* m_progress = nullptr;
    MySprite* m_playButton = nullptr;
};
