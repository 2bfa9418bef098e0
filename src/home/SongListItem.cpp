/*
 * Shows one song as a list row whose colours and button depend on how the song can be unlocked.
 * Setup finds the pieces of a loaded layout, adds the labels to them and then fills in the song;
 * it fails if a piece is missing. The same filling step can later give the row another song. A
 * change of language repeats only the part that depends on the unlock state, which also holds the
 * translated texts.
 */
#include "home/SongListItem.h"

#include <algorithm>

#include "core/CStrinCfg.h"
#include "core/Notifications.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Log.h"
#include "home/SongListenDialog.h"
#include "song/SongDataManager.h"

using namespace engine;

// The colours and state icon that go together for one unlock state. The three constants are
// defined further down, since the type is still incomplete inside its own body.
struct SongListItem::Look {
    Color cell;
    const char* stateIcon;
    Color title;
    Color author;

    static const Look playable;
    static const Look waitingForStars;
    static const Look forSale;
};

namespace {

constexpr const char* kButtonIcon = "Img_BtnIcon";
constexpr Color kFaintText{156, 178, 200};
constexpr float kTextLeft = -155;

}  // namespace

const SongListItem::Look SongListItem::Look::playable{
    kPlayableColor, "song_img_state_1.png", {30, 90, 125}, {138, 180, 228}};
const SongListItem::Look SongListItem::Look::waitingForStars{
    colors::white, "song_img_state_0.png", {84, 105, 125}, kFaintText};
const SongListItem::Look SongListItem::Look::forSale{
    {255, 240, 240}, "song_img_state_2.png", {235, 90, 90}, {235, 155, 150}};

SongListItem* SongListItem::create(Size size, SongData* song, const std::string& fromPage) {
    return make<SongListItem>(size, song, fromPage, false);
}

SongListItem* SongListItem::createWithVideo(Size size, SongData* song,
                                            const std::string& fromPage) {
    return make<SongListItem>(size, song, fromPage, true);
}

// Only stores its arguments and sets the size. The layout is loaded in init, which can report
// failure.
SongListItem::SongListItem(Size size, SongData* song, std::string fromPage, bool forceVideo)
    : m_song(song), m_fromPage(std::move(fromPage)), m_forceVideo(forceVideo) {
    setSize(size);
}

bool SongListItem::init() {
    m_root = add(UITools::getUIRootNode("SongItemCell.csb"), center());
    // The song is checked before updateRecord, which uses it without a test. The pieces must be
    // found before addLabels, which attaches texts to the buttons.
    if (!m_song || !findPieces()) return false;
    addLabels();
    updateRecord(m_song);
    // Title and author come from the song and not from the translations, so updateView is enough
    // here.
    notifications().observe(this, msg::kLanguageChange, [this](Object*) { updateView(); });
    return true;
}

bool SongListItem::findPieces() {
    m_cell = UITools::initImageView(m_root, "Img_Cell");
    m_stateIcon = UITools::initImageView(m_root, "Img_StateIcon");
    m_requiredStar = UITools::initImageView(m_root, "Img_RequireStar");
    for (int star = 0; star < kMaxStars; ++star) {
        m_stars[star] = UITools::initImageView(m_root, format("Img_Stars_%d", star + 1));
    }

    ImageView* listen = wireButton("Btn_Listen", &SongListItem::onListenClick);
    ImageView* like = wireButton("Btn_Like", &SongListItem::onLikeClick);
    m_likeIcon = UITools::initImageView(like, kButtonIcon);
    // The three buttons share one handler, because updateView shows at most one of them and the
    // receiver gets the row itself.
    m_startButton = wireButton("Btn_Start", &SongListItem::onStartCallback);
    m_videoButton = wireButton("Btn_AD", &SongListItem::onStartCallback);
    m_diamondButton = wireButton("Btn_Diamond", &SongListItem::onStartCallback);

    const std::array pieces{m_cell,     m_stateIcon,   m_requiredStar, listen,
                            m_likeIcon, m_startButton, m_videoButton,  m_diamondButton};
    // One missing piece makes the whole row fail, so the later methods can use these pointers
    // without checking.
    if (std::ranges::count(pieces, nullptr) || std::ranges::count(m_stars, nullptr)) return false;
    // Lets touches that begin on these two buttons also reach what lies beneath, such as a list
    // that scrolls.
    listen->setSwallowsTouches(false);
    like->setSwallowsTouches(false);
    return true;
}

// Takes the handler as a member pointer, so that one check serves all the buttons: a click does
// nothing while the row is hidden or has no parent.
ImageView* SongListItem::wireButton(const std::string& name, void (SongListItem::*onClick)()) {
    return UITools::initBtnImageView(m_root, name, [this, onClick](Widget*) {
        if (isVisible() && parent()) (this->*onClick)();
    });
}

// Creates the labels empty and with their width limits. The texts are set later by updateRecord
// and the show methods.
void SongListItem::addLabels() {
    const auto addLeftAligned = [](Node* parent, float size, Vec2 position) {
        return addLabel(parent, "", size, position, colors::white, anchor::left);
    };
    m_title = addLeftAligned(m_root, 30, {kTextLeft, 36});
    m_author = addLeftAligned(m_root, 22, {kTextLeft, 2});
    m_index = addLeftAligned(m_root, 30, {-330, 48});
    m_startText = addLabel(m_startButton, "", 40, {88, 37});
    m_videoText = addLeftAligned(m_videoButton, 34, {85, 37});
    m_diamondText = addLeftAligned(m_diamondButton, 34, {85, 37});
    m_starsRequired = addLabel(m_root, "", 26, {320, 0}, kFaintText, anchor::right);

    // A title ends before the like button, an author before the stars that are required.
    keepWithinWidth(m_title, 420);
    keepWithinWidth(m_author, 255);
    keepWithinWidth(m_starsRequired, 175);
    keepWithinWidth(m_startText, captionWidth(m_startButton));
}

// The song is stored first, since showLike and updateView read it from the field. The song must
// not be null.
void SongListItem::updateRecord(SongData* song) {
    m_song = song;
    for (int star = 0; star < kMaxStars; ++star) {
        // Stars count from 0 here, so a song with two stars lights indices 0 and 1.
        const bool isLit = star < song->getStarCount();
        UITools::loadImageTexture(m_stars[star],
                                  isLit ? "song_img_star_0_1.png" : "song_img_star_0_0.png");
    }
    showLike();
    m_title->setText(song->getTitle());
    m_author->setText(song->getAuthor());
    m_index->setText(Int2String(song->getIndex()));
    updateView();
}

void SongListItem::showLike() {
    // The liked state is itself the number in the frame name, so a song that isn't liked takes
    // "song_img_like_0.png".
    UITools::loadImageTexture(m_likeIcon, format("song_img_like_%d.png", m_song->getIsLiked()));
}

// Hides every optional piece and then lets one branch show what it needs, so nothing is left over
// from the previous state. The order of the tests matters: a playable song wins over its unlock
// type, a song that waits for stars never offers a video, and a forced video replaces the price in
// diamonds. An unknown type leaves all the buttons hidden and the colours as they were.
void SongListItem::updateView() {
    for (Node* piece : {m_startButton, m_videoButton, m_diamondButton, m_requiredStar}) {
        piece->setVisible(false);
    }
    m_starsRequired->setText("");

    const SongUnlockType type = m_song->getUnlockType();
    if (m_song->isAvailableForPlay()) return showPlayable();
    if (type == SongUnlockType::Stars) return showStarsRequired();
    if (m_forceVideo || type == SongUnlockType::Video) return showVideoOffer();
    if (type == SongUnlockType::Diamonds) return showPrice();
    log::debug("Ossimvale unknown unlock type: %d", static_cast<int>(type));
}

void SongListItem::showLook(const Look& look) {
    m_cell->setColor(look.cell);
    UITools::loadImageTexture(m_stateIcon, look.stateIcon);
    m_title->setColor(look.title);
    m_author->setColor(look.author);
}

void SongListItem::showPlayable() {
    showLook(Look::playable);
    m_startButton->setVisible(true);
    m_startText->setText(localized("btn_play"));
}

void SongListItem::showStarsRequired() {
    showLook(Look::waitingForStars);
    m_starsRequired->setText(localized("song_stars_required", m_song->getUnlockVal()));
    m_requiredStar->setVisible(true);
    // The text is set before it is measured, and the scale counts because a long text is shrunk.
    // The label is anchored at its right end, so its left edge is x minus this width: at x 320 and
    // a width of 175 the star goes to 320 - 175 - 22 = 123.
    const float textWidth = m_starsRequired->width() * m_starsRequired->scaleX();
    m_requiredStar->setX(m_starsRequired->x() - textWidth - 22);
}

void SongListItem::showVideoOffer() {
    showLook(Look::forSale);
    m_videoButton->setVisible(true);
    m_videoText->setText(localized("btn_play"));
    // Has to follow the change of text, since the placing of icon and label depends on how wide
    // the text is.
    fitIconAndLabel(m_videoButton, m_videoButton->find(kButtonIcon), m_videoText, 10);
}

void SongListItem::showPrice() {
    showLook(Look::forSale);
    m_diamondButton->setVisible(true);
    // The unlock value is the price here, while for songs that wait for stars the same value is
    // the number of stars.
    m_diamondText->setText(Int2String(m_song->getUnlockVal()));
}

void SongListItem::onListenClick() {
    SongListenDialog::open(m_song->getID());
}

void SongListItem::onLikeClick() {
    SongDataManager::shared()->saveIsLiked(m_song->getID(), !m_song->getIsLiked());
    // Draws the icon from the song's own state after saving, so it shows what the song now reports
    // and not what the click intended.
    showLike();
}

void SongListItem::onStartCallback() {
    // Calls a local copy, so the function stays valid even if the receiver replaces the row's
    // callback or removes the row. Without a callback the click does nothing.
    if (const Callback callback = m_onStart) callback(this);
}
