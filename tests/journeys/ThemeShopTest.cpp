/*
 * Buys, unlocks and switches themes on the home screen's theme tab. Each step is checked with a
 * short string that holds one letter per card, such as "*LLL" for the first theme in use and three
 * locked, together with the diamond balance. Two taps in a row, two fingers at once and a press
 * held across an unlock each try to make the shop charge wrongly. Further launches check that
 * unlocked and chosen themes are remembered.
 */
#include "song/ThemeManager.h"
#include "tests/journeys/TabJourney.h"

using namespace engine;

namespace {

class ThemeShop : public test::TabJourney {
protected:
    /// Of the second theme.
    static constexpr int kPrice = 200;

    void openThemes() { openTab(HomeTabType::ThemeShop); }
    // Takes the cards in the order in which they stand in the scene, which must be that of the
    // theme numbers.
    Node* part(int theme, const std::string& name) {
        return find(name, findAll("ThemeItem").at(theme));
    }
    /// A letter for each card: in use (*), unlocked (u) or locked (L).
    std::string cards() {
        // A card that fits no state adds no letter and one that fits two adds both, so either
        // fault changes the string. A locked card must offer both ways to unlock it.
        std::string states;
        for (int theme = 0; theme < ThemeManager::kThemeCount; ++theme) {
            if (part(theme, "Img_IconSelect")) states += '*';
            if (part(theme, "Btn_Use")) states += 'u';
            if (part(theme, "Btn_Ad") && part(theme, "Btn_Diamond")) states += 'L';
        }
        return states;
    }
};

TEST_F(ThemeShop, DiamondsBuyAThemeOnceAndForGood) {
    // Enough for two purchases, so that a second charge would go through and show as 0 instead of
    // 200.
    beReturningPlayer(2 * kPrice);
    launch([&] {
        openThemes();
        EXPECT_EQ(cards(), "*LLL");
        const Vec2 button = part(1, "Btn_Diamond")->worldBox().center();
        // The second tap lands where the button was, after the purchase may already have replaced
        // it with something else.
        for (int touch = 0; touch < 2; ++touch) tap(button);
        wait(0.3f);
        // Buying also puts the theme in use, so the first card changes from * to u.
        EXPECT_EQ(cards(), "u*LL");
        EXPECT_TRUE(hasDiamonds(kPrice));
        tap(part(0, "Btn_Use"));
        wait(0.3f);
        EXPECT_EQ(cards(), "*uLL");
    });
    launch([&] {
        openThemes();
        EXPECT_EQ(cards(), "*uLL");
        tap(part(1, "Btn_Use"));
        wait(0.3f);
        EXPECT_EQ(cards(), "u*LL");
        EXPECT_TRUE(hasDiamonds(kPrice));
    });
}

TEST_F(ThemeShop, TheExactPriceIsEnoughAndLessOpensTheShop) {
    beReturningPlayer(kPrice - 1);
    launch([&] {
        openThemes();
        tap(part(1, "Btn_Diamond"));
        waitFor("PurchaseDialog");
        EXPECT_EQ(cards(), "*LLL");
        EXPECT_TRUE(hasDiamonds(kPrice - 1));
    });
    // Writes the save again between the launches, this time with exactly 200 diamonds.
    beReturningPlayer(kPrice);
    launch([&] {
        openThemes();
        waitForVideoOffer();
        // Both ways to unlock are pressed at once and only the payment may go through, so no video
        // starts and the balance drops to 0.
        tapTogether(part(1, "Btn_Diamond"), part(1, "Btn_Ad"));
        EXPECT_FALSE(find("video"));
        EXPECT_EQ(cards(), "u*LL");
        EXPECT_TRUE(hasDiamonds(0));
    });
}

TEST_F(ThemeShop, AWatchedVideoUnlocksForNothing) {
    beReturningPlayer(30);
    launch([&] {
        openThemes();
        tap(part(3, "Btn_Ad"));
        waitFor("No video is available right now");
        waitForVideoOffer();
        tap(part(3, "Btn_Ad"));
        closeVideoEarly();
        // Breaking off the video must leave all locks as they were, and the next attempt needs a
        // new offer.
        EXPECT_EQ(cards(), "*LLL");
        waitForVideoOffer();
        tap(part(3, "Btn_Ad"));
        watchVideo();
        EXPECT_EQ(cards(), "uLL*");
    });
    launch([&] {
        openThemes();
        EXPECT_EQ(cards(), "uLL*");
        EXPECT_TRUE(hasDiamonds(30));
    });
}

TEST_F(ThemeShop, AThemeUnlockedWhileItsButtonIsHeldIsNotChargedFor) {
    beReturningPlayer(kPrice);
    launch([&] {
        openThemes();
        const Vec2 button = part(1, "Btn_Diamond")->worldBox().center();
        input().touchDown(0, button);
        // Unlocks the theme between press and release, so the release reaches a button whose offer
        // no longer applies. The balance would cover the price, so only a check at the release
        // keeps it at 200.
        ThemeManager::getInstance()->unlock(1);
        input().touchUp(0, button);
        wait(0.3f);
        EXPECT_TRUE(hasDiamonds(kPrice));
    });
}

}  // namespace
