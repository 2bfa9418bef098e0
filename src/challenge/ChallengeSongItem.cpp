/*
 * Builds the card of one challenge song: background, listen button, start button, and the title,
 * author and stars. The parts are created once without content, and updateView fills them from
 * m_songRecord. The button callbacks read that same field at the time of the tap, so updateRecord
 * can switch the card to another song without rebuilding it.
 */
#include "challenge/ChallengeSongItem.h"

#include "challenge/StarsView.h"
#include "core/MultiLangLabelTTF.h"
#include "core/MySprite.h"
#include "core/UIHelpers.h"
#include "engine/scene/NineSliceSprite.h"
#include "home/SongListenDialog.h"
#include "song/SongData.h"

using namespace engine;

namespace {

// The common left edge of title, author and stars, which are all anchored at their left.
constexpr float kDetailsX = 188;
/// A challenge song is played once through, which earns three stars.

}  // namespace

ChallengeSongItem* ChallengeSongItem::create(SongData* song) {
    return make<ChallengeSongItem>(song);
}

ChallengeSongItem::ChallengeSongItem(SongData* song) : m_songRecord(song) {}

bool ChallengeSongItem::init() {
    setSize({675, 150});
    addBackground();
    addListenButton();
    addStartButton();
    addSongDetails();
    // Has to come last, since it writes to the labels and stars made by addSongDetails.
    updateView();
    return true;
}

void ChallengeSongItem::addBackground() {
    auto* card = NineSliceSprite::fromFrame("chal_img_song_item_bg.png", {40, 50, 90, 58});
    // Ten units larger each way than the item itself, so the card reaches past the item's bounds.
    card->setSize({685, 160});
    card->setColor({220, 238, 255});
    add(card, {width() / 2, 71});
    add(Sprite::fromFrame("chal_img_song_icon.png"), {0, 75})->setAnchorPoint(anchor::left);
}

void ChallengeSongItem::addListenButton() {
    auto* button = MySprite::createEmpty({80, 80}, [this](MySprite*) {
        if (m_songRecord) SongListenDialog::open(m_songRecord->getID());
    });
    button->setIsSwallowTouch(false);
    button->add(Sprite::fromFrame("chal_img_song_listen.png"), button->center());
    add(button, {80, 75});
}

void ChallengeSongItem::addStartButton() {
    auto* button = MySprite::createWithSpriteFrameName("chal_btn_start.png", [this](MySprite*) {
        // Calling an empty std::function throws, hence the check. The receiver gets the card and
        // can ask it for the song with getSongRecord.
        if (m_songRecord && m_startCallback) m_startCallback(this);
    });
    button->setTouchAreaSizeScale(1.5f);
    button->add(MultiLangLabelTTF::create("btn_play", 34), button->center());
    add(button, {width() - 95, 50});
}

void ChallengeSongItem::addSongDetails() {
    m_title = addLabel(this, "", 30, {kDetailsX, 116}, {30, 90, 125}, anchor::left);
    m_author = addLabel(this, "", 25, {kDetailsX, 78}, {138, 180, 228}, anchor::left);
    for (Label* label : {m_title, m_author}) label->setZOrder(20);
    // The title may run to 188 + 465 = 653 of the card's 675. The author ends by 488 at the
    // latest, as the start button is centred at 580 on the lower part of the card.
    keepWithinWidth(m_title, 465);
    keepWithinWidth(m_author, 300);
    // Starts with no star lit; the `true` keeps the unlit places visible, so the row always shows
    // how many can be earned.
    m_stars = add(StarsView::create("chal_img_star", 0, 10, true, kOnePassStars), {kDetailsX, 31});
    m_stars->setAnchorPoint(anchor::left);
}

void ChallengeSongItem::updateRecord(SongData* song) {
    m_songRecord = song;
    updateView();
}

void ChallengeSongItem::updateView() {
    // Without a song the labels and stars stay as they are, which on a new card means empty texts
    // and no lit star.
    if (!m_songRecord) return;
    m_title->setText(m_songRecord->getTitle());
    m_author->setText(m_songRecord->getAuthor());
    // StarsView limits the count to the length of its row, so a larger one just lights every star.
    m_stars->updateView(m_songRecord->getStarCount());
}
