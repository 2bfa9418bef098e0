#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "song/SongData.h"

/// The row of one song: its stars, the like and preview buttons, and the start button that fits how
/// the song is unlocked. What that button does is the owner's business.
class SongListItem : public engine::Node {
public:
    using Callback = std::function<void(SongListItem*)>;

    static constexpr engine::Size kSize{675, 150};
    /// Between the rows of a list.
    static constexpr float kGap = 12;
    static constexpr float kPitch = kSize.height + kGap;
    /// The tint of a song that can be played.
    static constexpr engine::Color kPlayableColor{220, 238, 255};

    static SongListItem* create(engine::Size size, SongData* song, const std::string& fromPage);
    /// A row that offers a video for a song that is otherwise sold for diamonds.
    static SongListItem* createWithVideo(engine::Size size, SongData* song,
                                         const std::string& fromPage);
    SongListItem(engine::Size size, SongData* song, std::string fromPage, bool forceVideo);
    /// Fails without a song or a complete layout.
    bool init() override;

    /// Shows another song.
    void updateRecord(SongData* song);
    /// Shows how the song can be started now.
    void updateView();

    engine::Size getItemSize() const { return size(); }
    void setItemSize(engine::Size itemSize) { setSize(itemSize); }
    SongData* getSongRecord() const { return m_song; }
    void setSongRecord(SongData* song) { m_song = song; }
    std::string getFromPage() const { return m_fromPage; }
    void setFromPage(std::string page) { m_fromPage = std::move(page); }
    Callback getStartCallback() const { return m_onStart; }
    void setStartCallback(Callback callback) { m_onStart = std::move(callback); }
    bool getForceVideo() const { return m_forceVideo; }
    void setForceVideo(bool force) { m_forceVideo = force; }

private:
    struct Look;

    bool findPieces();
    engine::ImageView* wireButton(const std::string& name, void (SongListItem::*onClick)());
    void addLabels();

    void showLike();
    void showLook(const Look& look);
    void showPlayable();
    void showStarsRequired();
    void showVideoOffer();
    void showPrice();

    void onListenClick();
    void onLikeClick();
    void onStartCallback();

    SongData* m_song;
    std::string m_fromPage;
    Callback m_onStart;
    bool m_forceVideo;

    engine::Node* m_root = nullptr;
    engine::ImageView* m_cell = nullptr;
    engine::ImageView* m_stateIcon = nullptr;
    engine::ImageView* m_requiredStar = nullptr;
    engine::ImageView* m_likeIcon = nullptr;
    std::array<engine::ImageView*, kMaxStars> m_stars{};
    engine::ImageView* m_startButton = nullptr;
    engine::ImageView* m_videoButton = nullptr;
    engine::ImageView* m_diamondButton = nullptr;

    engine::Label* m_title = nullptr;
    engine::Label* m_author = nullptr;
    engine::Label* m_index = nullptr;
    engine::Label* m_startText = nullptr;
    engine::Label* m_videoText = nullptr;
    engine::Label* m_diamondText = nullptr;
    engine::Label* m_starsRequired = nullptr;
};
