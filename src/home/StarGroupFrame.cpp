/*
 * Sizes a nine-slice frame for a number of songs and keeps a star and a label centred in a header
 * at its top edge. update() has to run before the frame is laid out, since it sets the size and
 * stores the star total that showHeader() reads again at each language change.
 */
#include "home/StarGroupFrame.h"

#include "core/CStrinCfg.h"
#include "core/Notifications.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "engine/app/NotificationCenter.h"
#include "home/SongListItem.h"

using namespace engine;

namespace {

constexpr Size kHeaderSize{220, 56};

}  // namespace

Size StarGroupFrame::sizeFor(std::size_t songCount) {
    // With 3 songs the height is 3 * kPitch + 60.
    return {SongListItem::kSize.width + 2 * SongListItem::kGap,
            songCount * SongListItem::kPitch + kHeaderRoom};
}

StarGroupFrame::StarGroupFrame()
    : NineSliceSprite(loadPicture("song_img_group_bg.png", TextureKind::Frame), {300, 70, 96, 40}),
      m_header(add(make<Node>(), {})),
      m_star(m_header->add(Sprite::fromFrame("song_img_star_white.png"), {})),
      m_label(addLabel(m_header, "", 26, {})) {
    m_header->setSize(kHeaderSize);
    m_header->setAnchorPoint(anchor::middle);
    notifications().observe(this, msg::kLanguageChange, [this](Object*) { showHeader(); });
}

void StarGroupFrame::update(Size size, int starsRequired) {
    m_starsRequired = starsRequired;
    setSize(size);
    // The header is anchored at its middle, so a frame 400 high puts it at 400 - 28 = 372, flush
    // with the top edge.
    m_header->setPosition({size.width / 2, size.height - kHeaderSize.height / 2});
    showHeader();
}

void StarGroupFrame::showHeader() {
    m_label->setText(localized("song_stars_required", m_starsRequired));
    UITools::alignCenterPosX(m_header, m_star, m_label, 8);
}
