/*
 * Takes one reading of the player's stars and of the songs to unlock, then builds the dialog from
 * it. The reading happens in the constructor because the dialog's height depends on the number of
 * songs; initView() and its helpers use the stored values and do not ask SongDataManager again.
 */
#include "home/StarsInfoDialog.h"

#include "core/MultiLangLabelTTF.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "engine/scene/ProgressTimer.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr float kRowPitch = 125;

}  // namespace

StarsInfoDialog::StarsInfoDialog()
    : m_totalStars(SongDataManager::shared()->getTotalStarsNum()),
      m_levelStars(SongDataManager::shared()->getCurLevelStars()),
      m_nextLevelStars(SongDataManager::shared()->getNextLevelStars()) {
    // At the top level the list stays empty, so the dialog keeps its base height and addSongs()
    // adds no rows.
    if (!isAtTopLevel()) {
        m_songs = SongDataManager::shared()->getSongsByUnlockStars(m_nextLevelStars);
    }
    // Two songs give 387 + 2 * 125 = 637.
    setBgSize({660, 387 + kRowPitch * m_songs.size()});
}

void StarsInfoDialog::initView() {
    BannerDialog::initView();
    addTitle();
    addProgress();
    addHeading();
    addSongs();
}

float StarsInfoDialog::percentToNextLevel() const {
    // Also guards the division: past this check the goal exceeds the total, so the divisor is
    // positive as long as the total has reached the current level. With 30 stars between 20 and 40
    // the result is 100 * 10 / 20 = 50.
    if (isAtTopLevel()) return 100;
    return 100.0f * (m_totalStars - m_levelStars) / (m_nextLevelStars - m_levelStars);
}

void StarsInfoDialog::addTitle() {
    addTitleBar("common_img_dialog_top_b.png");
    auto* title = MultiLangLabelTTF::create("dialog_title_stars", 40);
    title->setBox({getBgSize().width, 150});
    title->setAlignment(HAlign::Center, VAlign::Center);
    getContainer()->add(title, belowTop(60));
}

void StarsInfoDialog::addProgress() {
    Node* bar = getContainer()->add(Sprite::fromFrame("stars_img_progress_bg.png"), belowTop(146));
    bar->add(Sprite::fromFrame("stars_img_star.png"), {36, bar->height() / 2});

    auto* fill = make<ProgressTimer>(Sprite::fromFrame("stars_img_progress.png"));
    fill->setType(ProgressTimer::Type::Bar);
    fill->setPercentage(percentToNextLevel());
    // Anchored and placed at the right, the fill keeps its right edge on the bar's right edge even
    // if the two pictures differ in width.
    fill->setAnchorPoint(anchor::right);
    bar->add(fill, {bar->width(), bar->height() / 2 + 1});
    addCount(bar);
}

void StarsInfoDialog::addCount(Node* bar) {
    Label* total = addLabel(bar, Int2String(m_totalStars), 44, {});
    Label* goal = addLabel(bar, "/" + Int2String(m_nextLevelStars), 44, {});
    // Both labels start without a place of their own; here they are centred as one text with no
    // gap, such as "30/40".
    UITools::alignCenterPosX(bar, total, goal, 0);
}

void StarsInfoDialog::addHeading() {
    const char* key = isAtTopLevel() ? "dialog_stars_max_level" : "dialog_stars_upgrade_reward";
    auto* heading = MultiLangLabelTTF::create(key, 45, {10, 145, 245});
    heading->setMaxLabelWidth(getBgSize().width - 50);
    getContainer()->add(heading, belowTop(286));
}

void StarsInfoDialog::addSongs() {
    // Rows go downwards from 412 below the top: 412, 537, 662.
    Vec2 place = belowTop(412);
    for (const SongData* song : m_songs) {
        Node* row = getContainer()->add(Sprite::fromFrame("stars_img_item_bg.png"), place);
        const float middle = row->height() / 2;
        row->add(Sprite::fromFrame("stars_img_music.png"), {90, middle});
        Label* title =
            addLabel(row, song->getTitle(), 42, {150, middle}, {48, 85, 115}, anchor::left);
        // The title is anchored at its left, so its room runs from its own x to 24 short of the
        // row's end: a row 600 wide leaves 600 - 150 - 24 = 426.
        shrinkToWidth(title, row->width() - title->x() - 24);
        place.y -= kRowPitch;
    }
}
