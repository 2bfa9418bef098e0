/*
 * Shows the home song's title, a play button and a disc that keeps turning. Two sprites share the
 * turntable: m_disc carries the current picture, and m_fadingDisc covers it with the previous one
 * during a change. The constructor builds everything once, and the play label must exist before
 * the language observer can size it.
 */
#include "home/SongListTopItem.h"

#include "core/MultiLangLabelTTF.h"
#include "core/MultiManager.h"
#include "core/Notifications.h"
#include "core/UIHelpers.h"
#include "engine/action/Actions.h"
#include "engine/app/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/StartSong.h"
#include "home/HomeTopManager.h"
#include "song/SongData.h"

using namespace engine;

SongListTopItem* SongListTopItem::create(Size size, SongData* song) {
    return make<SongListTopItem>(size, song);
}

SongListTopItem::SongListTopItem(Size size, SongData* song) : m_song(song) {
    setSize(size);
    addDisc();
    addPlayButton();
    addTitle();
    notifications().observe(this, msg::kLanguageChange, [this](Object*) { sizePlayLabel(); });
}

void SongListTopItem::addDisc() {
    Node* turntable = add(make<Node>(), {width() / 2, 365});
    const std::string picture = HomeTopManager::getInstance()->getNextTopSongAvatar();
    m_disc = turntable->add(Sprite::fromFrame(picture), {});
    m_fadingDisc = turntable->add(make<Sprite>(), {});
    m_fadingDisc->setVisible(false);
    // Each half turn takes 10 seconds, so the picture can change twice in a full turn of 20
    // seconds.
    turntable->run(forever(sequence(rotateBy(10, 180), call([this] { onChangeAvatar(); }))));
}

void SongListTopItem::addPlayButton() {
    auto* button = MySprite::createWithSpriteFrameName("song_btn_play.png",
                                                       [this](MySprite*) { onStartCallback(); });
    add(button, {width() / 2, 64});
    m_playLabel =
        button->add(MultiLangLabelTTF::create("btn_play", 58), button->center() + Vec2{0, 4}, 2);
    keepWithinWidth(m_playLabel, button->width() - 60);
    sizePlayLabel();
}

void SongListTopItem::sizePlayLabel() {
    const bool isItalian =
        MultiManager::getInstance()->getCurLanguageType() == LanguageType::Italian;
    m_playLabel->setLabelFontSize(isItalian ? 52 : 58);
}

void SongListTopItem::addTitle() {
    Label* title = addLabel(this, m_song ? m_song->getTitle() : "", 40, {width() / 2, 145});
    title->setZOrder(2);
    shrinkToWidth(title, width() - 40);
}

void SongListTopItem::onChangeAvatar() {
    SpriteFrame* next = spriteFrames().find(HomeTopManager::getInstance()->getNextTopSongAvatar());
    // Without a frame for the next picture the old one stays, and the disc turns on.
    if (!next) return;
    // The old frame has to be copied before m_disc takes the new one. The copy fades for 2 seconds
    // and is gone well before the next change after 10.
    m_fadingDisc->setFrame(m_disc->frame());
    m_fadingDisc->setOpacity(255);
    m_fadingDisc->setVisible(true);
    m_fadingDisc->run(sequence(fadeOut(2), hide()));
    m_disc->setFrame(next);
}

void SongListTopItem::onStartCallback() {
    if (m_song && isVisible()) startSong(m_song);
}
