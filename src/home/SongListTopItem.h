#pragma once

#include <functional>

#include "engine/scene/Sprite.h"

class MultiLangLabelTTF;
class MySprite;
class SongData;

/// The card at the head of the song list: a turning disc, and a button that starts the home song.
class SongListTopItem : public engine::Node {
public:
    using Callback = std::function<void(SongListTopItem*)>;

    static constexpr engine::Size kSize{720, 570};

    /// Without a song the button does nothing.
    static SongListTopItem* create(engine::Size size, SongData* song);
    SongListTopItem(engine::Size size, SongData* song);

    engine::Size getItemSize() const { return size(); }
    void setItemSize(engine::Size itemSize) { setSize(itemSize); }
    // Kept for the owner; the card itself uses neither.
    Callback getStartCallback() const { return m_onStart; }
    void setStartCallback(Callback callback) { m_onStart = std::move(callback); }
    MySprite* getStartBtn() const { return m_startBtn; }
    void setStartBtn(MySprite* button) { m_startBtn = button; }

private:
    void addDisc();
    void addPlayButton();
    void addTitle();
    void sizePlayLabel();

    void onChangeAvatar();
    void onStartCallback();

    SongData* m_song;
    Callback m_onStart;
    MySprite* m_startBtn = nullptr;
    engine::Sprite* m_disc = nullptr;
    engine::Sprite* m_fadingDisc = nullptr;
    MultiLangLabelTTF* m_playLabel = nullptr;
};
