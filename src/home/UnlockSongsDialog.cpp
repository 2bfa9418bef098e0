/*
 * Lays out a title, confetti, a frame with one row per song and a close button, then lets the rows
 * and the button enter in turn. The number of songs fixes the frame's size, from which the title's
 * height follows, and also the moment at which the button comes in. Starting a song from a row
 * goes through onSongStartCallback(), which needs nothing from the dialog.
 */
#include "home/UnlockSongsDialog.h"

#include "core/CStrinCfg.h"
#include "core/ResourceHandler.h"
#include "core/Sounds.h"
#include "core/UIHelpers.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "game/StartSong.h"
#include "home/SongListItem.h"
#include "home/StarGroupFrame.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr int kEffectZ = 101;

/// The wait before the entrance of the piece with that index.
float turnOf(std::size_t index) {
    // Index 0 waits 0.3 s and index 1 waits 0.6 s. The close button passes the number of songs, so
    // after three rows it waits 1.2 s.
    return 0.3f * (index + 1);
}

void flash(Node* row) {
    auto* glow = NineSliceSprite::fromFrame("song_img_item_bg.png", {40, 50, 90, 58});
    glow->setSize(row->size());
    glow->setColor(SongListItem::kPlayableColor);
    glow->setOpacity(220);
    // The glow lives for 0.4 s: it waits 0.1 s, then grows and fades together, and removes itself
    // so that it does not stay on the row.
    glow->run(sequence(delay(0.1f), together(scaleTo(0.3f, 1.2f), fadeOut(0.3f)), removeSelf()));
    row->add(glow, row->center(), kEffectZ);
}

}  // namespace

UnlockSongsDialog* UnlockSongsDialog::create(int unlockStars) {
    return make<UnlockSongsDialog>(unlockStars);
}

UnlockSongsDialog::UnlockSongsDialog(int unlockStars) : m_unlockStars(unlockStars) {
    setCancelPNG("");
}

void UnlockSongsDialog::initView() {
    BaseDialog::initView();
    m_mask->setOpacity(200);

    const auto songs = SongDataManager::shared()->getSongsByUnlockStars(m_unlockStars);
    const Size boxSize = StarGroupFrame::sizeFor(songs.size());
    // The box is centred, so its top edge lies at half the sum of both heights: 1280 and 500 give
    // 890, and the title goes 130 above, at 1020.
    const float titleY = (height() + boxSize.height) / 2 + 130;
    addTitle(titleY);
    addConfetti(titleY);
    Node* box = addGroupBox(boxSize);
    for (int index = 0; index < std::ssize(songs); ++index) addSong(box, songs[index], index);
    addCloseButton(turnOf(songs.size()));
    SongDataManager::shared()->playEffect(sounds::kLevelUp);
}

void UnlockSongsDialog::addTitle(float y) {
    Node* plate = add(Sprite::fromFrame("song_unlock_img_title_bg.png"), {width() / 2, y});
    Label* title = addLabel(plate, localized("dialog_unlock_songs"), 44, plate->center());
    shrinkToWidth(title, plate->width() - 260);
    // Half the title's drawn width plus 40. The scale counts because the title may have been
    // shrunk: a width of 400 at scale 0.5 gives 100 + 40 = 140.
    const float reach = title->width() * title->scaleX() / 2 + 40;
    for (const float x : {-reach, reach}) {
        plate->add(Sprite::fromFrame("song_unlock_img_star.png"), plate->center() + Vec2{x, 0});
    }
}

void UnlockSongsDialog::addConfetti(float y) {
    for (const bool isRight : {false, true}) {
        auto* confetti = ResourceHandler::getInstance()->createParticle("particle/block_fly.plist");
        // Confetti is optional: if it cannot be created, the rest of the dialog is still built.
        if (!confetti) return;
        confetti->setEmissionRate(400);
        // The emitter at the right edge mirrors the one at the left.
        confetti->setScaleX(isRight ? -1 : 1);
        add(confetti, {isRight ? width() : 0, y}, kEffectZ);
    }
}

Node* UnlockSongsDialog::addGroupBox(Size size) {
    auto* box = make<StarGroupFrame>();
    // The size must be set before the rows are added, as addSong() measures from the box's height.
    box->update(size, m_unlockStars);
    return add(box, center());
}

void UnlockSongsDialog::addSong(Node* box, SongData* song, int index) {
    SongListItem* row = SongListItem::create(SongListItem::kSize, song, "Song Unlock Layer");
    // A row that could not be made leaves its place empty, since the others are placed by index.
    if (!row) return;
    row->setStartCallback(onSongStartCallback);
    row->setAnchorPoint(anchor::top);
    row->setVisible(false);
    // The row waits hidden and enlarged, so it appears at 1.3 times its size and snaps down to 1.
    // The flash comes last, when the row has its final scale. The bare pointer to the row holds,
    // because the sequence runs on that same row.
    row->setScale(1.3f);
    row->run(sequence(delay(turnOf(index)), show(),
                      call([] { SongDataManager::shared()->playEffect(kUnlockSongSound); }),
                      scaleTo(0.15f, 1), call([row] { flash(row); })));

    // The rows are anchored at the top, so the first begins right under the header room: in a box
    // 560 high at 500, the next one pitch lower.
    const float top = box->height() - StarGroupFrame::kHeaderRoom;
    box->add(row, {box->width() / 2, top - SongListItem::kPitch * index});
}

void UnlockSongsDialog::addCloseButton(float wait) {
    MySprite* button = captionedButton(
        "song_unlock_btn_blue.png", localized("btn_close"), 38,
        [this](MySprite*) { removeFromParent(); }, ClickAction::Grey);
    // Starts a full button height below the screen's edge, out of sight until its turn.
    add(button, {width() / 2, -button->height()});
    button->run(sequence(delay(wait), moveTo(0.2f, {width() / 2, 230})));
}

void UnlockSongsDialog::onSongStartCallback(SongListItem* sender) {
    SongData* song = sender->getSongRecord();
    // An unavailable song is not started, and the sound plays only if startSong() reports success.
    if (song->isAvailableForPlay() && startSong(song)) {
        SongDataManager::shared()->playEffect(kStartSongSound);
    }
}
