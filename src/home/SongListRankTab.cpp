/*
 * Builds each half of the switch from two pictures, plain and highlighted, under one label, and
 * shows the selection by swapping which picture is visible. init has to fill m_halves before
 * updateSelectView reads it.
 */
#include "home/SongListRankTab.h"

#include "core/MultiLangLabelTTF.h"
#include "core/UIHelpers.h"
#include "engine/scene/Sprite.h"

using namespace engine;

SongListRankTab* SongListRankTab::create(Size size, SongRankType selected) {
    return make<SongListRankTab>(size, selected);
}

SongListRankTab::SongListRankTab(Size size, SongRankType selected)
    : TabStrip(size, 2, static_cast<int>(selected)) {}

bool SongListRankTab::init() {
    // The order follows SongRankType: index 0 is All on the left, index 1 is Liked on the right.
    m_halves = {addHalf("song_music_list", true), addHalf("song_like_list", false)};
    updateSelectView();
    return true;
}

SongListRankTab::Half SongListRankTab::addHalf(const std::string& textKey, bool isLeft) {
    Label* label = MultiLangLabelTTF::create(textKey, 36);
    keepWithinWidth(label, width() / 2 - 28);
    const Vec2 labelPlace = center() + Vec2{isLeft ? -115.0f : 115.0f, 4};
    return {addHalfPicture("home_img_rank_bg.png", isLeft),
            addHalfPicture("home_img_rank_select.png", isLeft), add(label, labelPlace, 2)};
}

Node* SongListRankTab::addHalfPicture(const std::string& frameName, bool isLeft) {
    Sprite* picture = add(Sprite::fromFrame(frameName), center());
    // One picture serves both sides: the left half is mirrored and hangs from its right edge, so
    // the halves meet in the centre.
    picture->setFlippedX(isLeft);
    picture->setAnchorPoint(isLeft ? anchor::right : anchor::left);
    return picture;
}

void SongListRankTab::updateSelectView() {
    for (const Half& half : m_halves) {
        const bool isSelected = &half == &m_halves[selectedTab()];
        half.highlight->setVisible(isSelected);
        half.background->setVisible(!isSelected);
        half.label->setColor(isSelected ? colors::white : Color{75, 200, 230});
    }
}
