/*
 * Exercises the song list of the home screen: starting and unlocking songs, likes, the sound
 * preview, and the table that recycles its rows. Songs are picked by place or by kind of lock from
 * the loaded catalogue, then found on screen by dragging the list until their row is in reach.
 * Tests that check what is remembered use a second launch and look the songs up again there. The
 * last tests measure reference counts, rows built and draw calls.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "core/CStrinCfg.h"
#include "core/GameData.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TableView.h"
#include "home/MainScene.h"
#include "home/SongListItem.h"
#include "platform/AchieveManager.h"
#include "song/SongDataManager.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Warnings.h"

using namespace engine;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace test {
namespace {

SongDataManager& songs() {
    return *SongDataManager::shared();
}

SongData* songAt(int place) {
    return songs().getSongDataList().at(place);
}

// The catalogue must hold a song of that type, since the result of the search is dereferenced as
// it is. The first match in catalogue order is returned.
SongData* firstSong(SongUnlockType type) {
    return *std::ranges::find(songs().getSongDataList(), type, &SongData::getUnlockType);
}

class SongList : public Journey {
protected:
    // Looks the table up at each call, so it stays right after the scene has been replaced by a
    // new one.
    TableView& table() const { return static_cast<TableView&>(*find("TableView")); }

    // Gathers the songs from the rows that stand in the scene, in their order there, so it suits a
    // list short enough to be shown whole.
    std::vector<SongData*> listedSongs() const {
        std::vector<SongData*> listed;
        for (Node* row : findAll("SongListItem")) {
            listed.push_back(static_cast<SongListItem*>(row)->getSongRecord());
        }
        return listed;
    }

    /// Drags the list on until the song's row is clear of the tab bar and the event button.
    Node* scrollTo(const SongData* song) {
        Node* found = nullptr;
        // Looks for the row before each drag and drags only onward. A song whose row was left
        // behind above is not found again, so tests visit songs in list order.
        waitUntil(song->getTitle(), [&] {
            for (Node* row : findAll("SongListItem")) {
                const bool isIt = static_cast<SongListItem*>(row)->getSongRecord() == song;
                // A row lower than this may lie under the controls at the bottom, where a tap
                // would hit those instead.
                if (isIt && row->worldBox().y > 320) found = row;
            }
            if (!found) drag({360, 400}, {360, 800});
            return found != nullptr;
        });
        return found;
    }

    void tapOn(const SongData* song, const std::string& button) {
        tap(find(button, scrollTo(song)));
    }

    void expectPlaying(const SongData* song) {
        waitForScene("GameScene");
        // Compares pointers, so the song must have been looked up during the same launch.
        EXPECT_EQ(songs().getSong(), song);
    }

    bool previews(const SongData* song) const {
        return find(format("%d.%s", song->getIndex(), song->getTitle().c_str()), find("listen"));
    }

    /// A button takes no new press until it has sprung back.
    void press(const std::string& button) {
        tap(button);
        wait(0.4f);
    }
};

TEST_F(SongList, AFreeSongStartsAndBecomesTheTopCardsSongEvenAfterAPreview) {
    beReturningPlayer();
    launch([this] {
        tapOn(songAt(1), "Btn_Start");
        expectPlaying(songAt(1));
        EXPECT_THAT(takeEvents(), Contains("e_click_play_free"));
    });
    launch([this] {
        EXPECT_TRUE(find(songAt(1)->getTitle(), find("SongListTopItem")));
        tap(find("Btn_Listen", findAll("SongListItem").front()));
        // The preview makes its own song the current one, which is why the top card must keep its
        // song apart from it.
        EXPECT_EQ(songs().getSong(), songAt(0));
        pressBack();
        tap("song_btn_play.png");
        expectPlaying(songAt(1));
    });
}

TEST_F(SongList, ADiamondSongOpensTheShopUntilItCanBePaidAndIsPaidOnce) {
    beReturningPlayer();
    launch([this] {
        SongData* song = firstSong(SongUnlockType::Diamonds);
        // One diamond short of the price, the largest balance that must still be refused.
        GameData::getInstance()->setDiamondNum(song->getUnlockVal() - 1);
        tapOn(song, "Btn_Diamond");
        EXPECT_TRUE(find("PurchaseDialog"));
        EXPECT_EQ(diamonds(), song->getUnlockVal() - 1);
        EXPECT_FALSE(song->isAvailableForPlay());
        pressBack();

        // Twice the price, so that a second charge would succeed and show. With a price of 100,
        // 200 must become 100 and not 0.
        GameData::getInstance()->setDiamondNum(2 * song->getUnlockVal());
        songs().setIsCurrentDailyChallenge(true);  // As the last game may have left it.
        const Vec2 button = find("Btn_Diamond", scrollTo(song))->worldBox().center();
        // Both fingers go down before either is lifted, so both presses are under way when the
        // first one completes.
        for (int finger : {0, 1}) input().touchDown(finger, button);
        for (int finger : {0, 1}) input().touchUp(finger, button);
        expectPlaying(song);
        EXPECT_THAT(takeEvents(), Contains("e_click_play_diamond").Times(1));
        EXPECT_THAT(loggedLines(AchieveManager::kUnlockSong), Not(testing::IsEmpty()));
    });
    launch([this] {
        SongData* song = firstSong(SongUnlockType::Diamonds);
        tapOn(song, "Btn_Start");
        expectPlaying(song);
        // Still exactly one price left, so the second start of the unlocked song cost nothing.
        EXPECT_EQ(diamonds(), song->getUnlockVal());
    });
}

TEST_F(SongList, ASongThatCannotBeLoadedIsPaidForNeitherWithDiamondsNorWithAVideo) {
    beReturningPlayer(1000);
    launch([this] {
        waitForVideoOffer();
        std::vector offers{std::pair{firstSong(SongUnlockType::Video), "Btn_AD"},
                           std::pair{firstSong(SongUnlockType::Diamonds), "Btn_Diamond"}};
        // scrollTo() never goes back up the list, so the song that stands first has to be tried
        // first, whichever lock it has.
        std::ranges::sort(offers, {}, [](const auto& offer) { return offer.first->getIndex(); });
        for (const auto& [song, button] : offers) {
            // Points the song at a file that doesn't exist, so loading fails after the button is
            // pressed but before anything may be charged.
            song->setFileName("lost.bin");
            tapOn(song, button);
            wait(0.5f);
            EXPECT_TRUE(find(localized("tips_song_unavailable")));
            EXPECT_FALSE(find("video"));
            EXPECT_FALSE(song->isAvailableForPlay());
        }
        EXPECT_EQ(diamonds(), 1000);
        EXPECT_EQ(game().sceneName(), "MainScene");
        takeWarnings("lost.bin");
    });
}

TEST_F(SongList, AVideoSongIsUnlockedOnlyByAVideoWatchedToItsEnd) {
    beReturningPlayer();
    launch([this] {
        SongData* song = firstSong(SongUnlockType::Video);
        waitForVideoOffer();
        tapOn(song, "Btn_AD");
        closeVideoEarly();
        EXPECT_FALSE(song->isAvailableForPlay());
        EXPECT_THAT(takeEvents(), Not(Contains("e_click_play_adv")));

        waitForVideoOffer();
        tapOn(song, "Btn_AD");
        watchVideo();
        expectPlaying(song);
        EXPECT_THAT(takeEvents(), IsSupersetOf({"e_click_play_adv", "e_adv_show_success"}));
    });
    launch([this] {
        EXPECT_TRUE(find("Btn_Start", scrollTo(firstSong(SongUnlockType::Video))));
        // The balance is the one the player began with, so neither the video nor the unlock
        // touched it.
        EXPECT_EQ(diamonds(), 30);
    });
}

TEST_F(SongList, AStarSongHasNoButtonUntilItsStarsAreCollected) {
    beReturningPlayer();
    launch([this] {
        const SongData* song = firstSong(SongUnlockType::Stars);
        const Node* row = scrollTo(song);
        EXPECT_TRUE(find(localized("song_stars_required", song->getUnlockVal()), row));
        for (const char* button : {"Btn_Start", "Btn_AD", "Btn_Diamond"}) {
            EXPECT_FALSE(find(button, row));
        }
        // One pass through a song's tiles earns three of its five stars, so five songs give 5 * 3
        // = 15, which must be enough for the first star song.
        for (int place = 0; place < 5; ++place) {
            songs().saveBestRecord(songAt(place)->getID(), songAt(place)->getTilesCount(), 1, true);
        }
    });
    launch([this] {
        const Node* played = findAll("SongListItem").front();
        EXPECT_EQ(findAll("song_img_star_0_1.png", played).size(), 3u);
        EXPECT_EQ(findAll("song_img_star_0_0.png", played).size(), 2u);
        tapOn(firstSong(SongUnlockType::Stars), "Btn_Start");
        expectPlaying(firstSong(SongUnlockType::Stars));
    });
}

TEST_F(SongList, LikedSongsAreListedOnTheirTabWhateverTheirLock) {
    beReturningPlayer();
    launch([this] {
        tap(localized("song_like_list"));
        EXPECT_THAT(listedSongs(), testing::IsEmpty());
        tap(localized("song_music_list"));

        // The second song is tapped twice, so its like is given and taken back, and it must be
        // missing from the liked list later.
        for (int place : {0, 1, 1}) tapOn(songAt(place), "Btn_Like");
        EXPECT_TRUE(find("song_img_like_1.png", scrollTo(songAt(0))));
        EXPECT_TRUE(find("song_img_like_0.png", scrollTo(songAt(1))));

        // A drag that starts on a heart scrolls the list and likes nothing.
        const Vec2 heart = find("Btn_Like", scrollTo(songAt(2)))->worldBox().center();
        const float offset = table().contentOffset().y;
        drag(heart, heart + Vec2{0, 200});
        // The drag covers 200; the 50 left over allow for the distance a touch may move before it
        // counts as a drag.
        EXPECT_GT(table().contentOffset().y, offset + 150);
        tapOn(firstSong(SongUnlockType::Stars), "Btn_Like");
    });
    launch([this] {
        tap(localized("song_like_list"));
        // The third song is absent, which shows that the drag from its heart did not like it. The
        // star song is there though it is still locked.
        EXPECT_THAT(listedSongs(),
                    testing::ElementsAre(songAt(0), firstSong(SongUnlockType::Stars)));
    });
}

TEST_F(SongList, ThePreviewSoundsPausesAndRunsOnThroughTheCatalogue) {
    // Has to be set before launch() for peakOfNext() to have sound to measure.
    options.recordsSound = true;
    beReturningPlayer();
    launch([this] {
        tapOn(songAt(0), "Btn_Listen");
        EXPECT_TRUE(previews(songAt(0)));
        wait(5);
        EXPECT_GT(peakOfNext(2), 0.05f);

        press("listen_btn_stop.png");
        const Node* progress = find("listen_img_progress.png");
        const float pausedAt = progress->worldBox().width;
        wait(6);
        EXPECT_LT(peakOfNext(1), 0.001f);
        press("listen_btn_start.png");
        // Accepts a width from pausedAt to pausedAt + 30, so the preview must go on from where it
        // stopped, neither starting over nor counting the six seconds of pause.
        EXPECT_NEAR(progress->worldBox().width, pausedAt + 15, 15);
        EXPECT_GT(peakOfNext(2), 0.05f);

        press("listen_btn_last.png");
        // Going back from the first song wraps round to the end of the catalogue, and the next
        // step wraps to the front again.
        EXPECT_TRUE(previews(songs().getSongDataList().back()));
        press("listen_btn_next.png");
        EXPECT_TRUE(previews(songAt(0)));

        // With the second song unloadable, the preview must pass from the end of the first to the
        // third by itself. The long limit leaves the first song time to play out.
        songAt(1)->setFileName("lost.bin");
        waitUntil(
            "the next song that can be loaded", [this] { return previews(songAt(2)); }, 120);
        pressBack();
        wait(6);
        EXPECT_LT(peakOfNext(1), 0.001f);
        EXPECT_EQ(takeWarnings("lost.bin"), 1);
    });
}

TEST_F(SongList, ThePreviewStopsWhenNoSongCanBeLoaded) {
    beReturningPlayer();
    launch([this] {
        for (SongData* song : songs().getSongDataList()) song->setFileName("lost.bin");
        tapOn(songAt(0), "Btn_Listen");
        // Both buttons are pressed with nothing to play, and the preview must come to rest instead
        // of searching the catalogue without end.
        for (const char* button : {"listen_btn_start.png", "listen_btn_next.png"}) press(button);
        EXPECT_TRUE(find("listen_btn_start.png"));
        EXPECT_FALSE(find("listen_img_progress.png"));
        // A single warning is expected, however many songs were tried.
        EXPECT_EQ(takeWarnings("lost.bin"), 1);
    });
}

TEST_F(SongList, TwoFingersOpenOnePreview) {
    beReturningPlayer();
    launch([this] {
        const std::vector<Node*> buttons = findAll("Btn_Listen");
        // The buttons belong to two different rows, so neither row can prevent the second preview
        // by guarding its own button alone.
        for (int finger : {0, 1}) input().touchDown(finger, buttons[finger]->worldBox().center());
        for (int finger : {0, 1}) input().touchUp(finger, buttons[finger]->worldBox().center());
        EXPECT_EQ(findAll("listen").size(), 1u);
    });
}

TEST_F(SongList, KeepsItsPlaceAcrossTabsAndHomeScenesAndIsDeafWhileHidden) {
    beReturningPlayer();
    launch([this] {
        const float top = table().contentOffset().y;
        scrollTo(songAt(20));
        const float place = table().contentOffset().y;
        EXPECT_GT(place, top + 1000);

        tap(localized("song_like_list"));
        tap(localized("song_music_list"));
        EXPECT_FLOAT_EQ(table().contentOffset().y, place);

        // Beneath every layer, this hears of the touches that none of them claims.
        int unclaimed = 0;
        // The count is never zero after the increment, so the listener claims each touch that
        // reaches it.
        director().runningScene()->addListener()->onTouchBegan = [&](const Touch&) {
            return ++unclaimed;
        };
        const Vec2 rankTab = find(localized("song_like_list"))->worldBox().center();
        const Vec2 aboveList{10, table().worldBox().top() + 5};
        tap(aboveList);
        // While the list is showing, a layer above the scene claims this touch, so the count stays
        // at zero.
        EXPECT_EQ(unclaimed, 0);
        tap("home_tab_icon_3.png");
        // Without the settings layer nothing visible is left to claim the touches, so all three
        // reach the scene unless the hidden song list still listens.
        find("SettingLayer")->removeFromParent();
        for (Vec2 point : {aboveList, rankTab, Vec2{600, 600}}) tap(point);
        EXPECT_EQ(unclaimed, 3);

        // Makes the new scene open on the song list, whose new table must take over the old one's
        // offset.
        GameData::getInstance()->setSelectHomeTab(0);
        director().replaceScene(MainScene::createScene());
        wait(0.1f);
        EXPECT_FLOAT_EQ(table().contentOffset().y, place);
    });
}

TEST_F(SongList, RowsThatWaitForReuseGoWithTheScene) {
    beReturningPlayer();
    launch([this] {
        const Ref<Node> topCard = find("SongListTopItem");
        const Ref<Node> turntable = topCard->children().front();
        // Scrolls the top card out of view, so that the table keeps it for reuse instead of
        // showing it.
        scrollTo(songAt(20));
        director().replaceScene(MainScene::createScene());
        wait(0.1f);
        // Only this test's own reference may be left. One more would mean that the old table or
        // its store of spare rows is still alive.
        EXPECT_EQ(topCard->referenceCount(), 1);
        EXPECT_EQ(turntable->referenceCount(), 2) << "held by more than the card and this test";
    });
}

TEST_F(SongList, ScrollsInFewDrawCallsAndBuildsNoRowOnceItHasBeenThrough) {
    beReturningPlayer();
    launch([this] {
        // Holds references and not bare pointers, so that no row is freed and its address given to
        // a new row, which would then go uncounted.
        std::set<Ref<Node>> built;
        int drawCalls = 0;
        const auto scroll = [&](float step, bool draws) {
            // NAN is unequal to everything, so the first step is always taken. The loop ends when
            // a step no longer moves the table, which is at either end of the list.
            for (float before = NAN; table().contentOffset().y != before;) {
                before = table().contentOffset().y;
                table().setContentOffset({0, before + step});
                game().frames(1);
                for (const char* kind :
                     {"SongListItem", "SongListStarGroupItem", "SongListTopItem"}) {
                    for (Node* row : findAll(kind)) built.insert(row);
                }
                if (!draws) continue;
                director().draw();
                drawCalls = std::max(drawCalls, renderer().statistics().drawCalls);
            }
        };
        // The passes differ in step and direction, so rows enter from both sides at different
        // spacings until the table has built all that it needs.
        for (float step : {100, -100, 900, -370}) scroll(step, false);
        const std::size_t warm = built.size();
        EXPECT_LT(warm, 30u);
        for (float step : {70, -900, 230}) scroll(step, false);
        scroll(-310, true);
        EXPECT_EQ(built.size(), warm);
        // The lower bound shows that drawing really was measured; the upper one applies to the
        // worst frame of the pass.
        EXPECT_THAT(drawCalls, testing::AllOf(testing::Gt(0), testing::Le(48)));
    });
}

}  // namespace
}  // namespace test
