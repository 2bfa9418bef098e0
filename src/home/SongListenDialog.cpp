/*
 * Previews a song by playing its notes step by step. start schedules onSoundPlaying, which moves
 * m_position through the tile at m_tileIndex and goes on to the next tile; past the last tile,
 * skip loads the neighbouring song and begins again. Pausing only clears m_isListening, so both
 * counters keep their place. The tiles come from SongDataManager's shared list, which follows the
 * song loaded last, so m_song and that list belong together.
 */
#include "home/SongListenDialog.h"

#include <algorithm>

#include "core/UIHelpers.h"
#include "engine/base/Log.h"
#include "song/SongDataManager.h"
#include "song/SoundNotePlayer.h"

using namespace engine;

namespace {

constexpr const char* kPlayingStep = "onSoundPlaying";
constexpr const char* kPauseFrame = "listen_btn_stop.png";

}  // namespace

void SongListenDialog::open(int songID) {
    auto* dialog = make<SongListenDialog>();
    dialog->setSongID(songID);
    showDialog(dialog, dialogs::kListen);
}

SongListenDialog::SongListenDialog() {
    setBgSize({677, 360});
}

void SongListenDialog::initView() {
    BannerDialog::initView();
    m_song = SongDataManager::shared()->loadSong(m_songID);
    if (!m_song) changSong(1);

    const Node* titleBar = addTitleBar("common_img_dialog_top_a.png");
    addTitle();
    addButtons();
    addProgress(titleBar->y() - titleBar->height());
    // Comes last, since it uses the title, button and progress bar made above.
    start();
}

void SongListenDialog::onExit() {
    unscheduleAll();
    BannerDialog::onExit();
}

void SongListenDialog::addTitle() {
    m_title = addLabel(getContainer(), "", 35, belowTop(56));
    // It is centred, and has to stay clear of the cancel button.
    keepWithinWidth(m_title, getBgSize().width - 150);
}

void SongListenDialog::addButtons() {
    const auto addButton = [this](const char* frame, float x, void (SongListenDialog::*onClick)()) {
        auto* button = MySprite::createWithSpriteFrameName(
            frame, [this, onClick](MySprite*) { (this->*onClick)(); });
        return getContainer()->add(button, {getBgSize().width / 2 + x, 124});
    };
    addButton("listen_btn_next.png", 150, &SongListenDialog::onNextClick);
    addButton("listen_btn_last.png", -150, &SongListenDialog::onLastClick);
    m_playButton = addButton(kPauseFrame, 0, &SongListenDialog::onStartClick);
    m_playButton->setTouchAreaSizeScale(1.2f);
}

void SongListenDialog::addProgress(float y) {
    auto* track = Sprite::fromFrame("listen_img_progress_bg.png");
    track->setSize({getBgSize().width, track->height()});
    getContainer()->add(track, {track->width() / 2, y - track->height() / 2});

    m_progress = getContainer()->add(Sprite::fromFrame("listen_img_progress.png"), {0, track->y()});
    m_progress->setAnchorPoint(anchor::left);
}

void SongListenDialog::start() {
    m_isListening = m_song != nullptr;
    m_progress->setVisible(false);
    showPlayButton();
    if (!m_song) return;

    m_title->setText(format("%d.%s", m_song->getIndex(), m_song->getTitle().c_str()));
    scheduleEachTick(kPlayingStep, [this](float seconds) { onSoundPlaying(seconds); });
}

void SongListenDialog::stop() {
    m_isListening = false;
    m_tileIndex = 0;
    m_position = 0;
    unschedule(kPlayingStep);
}

void SongListenDialog::skip(int step) {
    stop();
    changSong(step);
    start();
}

void SongListenDialog::changSong(int step) {
    SongDataManager* songs = SongDataManager::shared();
    const std::vector<SongData*>& catalogue = songs->getSongDataList();
    const auto count = std::ssize(catalogue);
    // An unknown ID gives place == count, and the wrapping in the loop turns that into the first
    // song for step 1 and the last for step -1.
    auto place = std::ranges::find(catalogue, m_songID, &SongData::getID) - catalogue.begin();

    m_song = nullptr;
    // Tries each song at most once. In a catalogue of five, step 1 from place 4 reaches 5 and
    // wraps to 0. If none loads, or the catalogue is empty, m_song stays null.
    for (auto tries = count; tries > 0 && !m_song; --tries) {
        place += step;
        if (place >= count) place = 0;
        if (place < 0) place = count - 1;
        m_songID = catalogue[place]->getID();
        m_song = songs->loadSong(m_songID);
    }
}

void SongListenDialog::onSoundPlaying(float seconds) {
    // Notes that are still loading are silent, and the song would lose its beginning.
    if (!m_isListening || !SoundNotePlayer::getInstance()->getIsNotesPreloaded()) return;

    SongTileList* tiles = SongDataManager::shared()->getSongTileList();
    const SongTileData* tile = tiles->at(m_tileIndex);
    // No tile at this index means that the song is over.
    if (!tile) return skip(1);
    showProgress(static_cast<float>(m_tileIndex) / tiles->size());
    // At 120 beats a minute the factor is 120 / 30 = 4, so the position moves on by four times
    // getTickPerTile() in a second.
    playTile(*tile, tiles->getTickPerTile() * seconds * tiles->getBeatsPerMinute() / 30);
}

void SongListenDialog::playTile(const SongTileData& tile, float ticks) {
    const float end = m_position + ticks;
    for (const SongNoteData& note : tile.notes) {
        // The lower bound is included and the upper is not, so a note on a boundary sounds once:
        // with steps of 10, tick 10 belongs to the step from 10 to 20, not to the one from 0 to
        // 10.
        if (m_position <= note.tick && note.tick < end) {
            SongDataManager::shared()->playSongNote(&note);
        }
    }
    m_position = end;
    if (m_position < tile.getDurationTick()) return;
    ++m_tileIndex;
    m_position = 0;
}

void SongListenDialog::showProgress(float share) {
    m_progress->setSize({getBgSize().width * share, m_progress->height()});
    m_progress->setVisible(true);
}

void SongListenDialog::showPlayButton() {
    m_playButton->setSpriteFrame(m_isListening ? kPauseFrame : "listen_btn_start.png");
}

void SongListenDialog::onStartClick() {
    // Without a song it stays false, so the button keeps showing the start picture.
    m_isListening = m_song && !m_isListening;
    showPlayButton();
}
