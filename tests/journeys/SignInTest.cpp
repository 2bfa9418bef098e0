/*
 * Plays the daily sign-in dialog over a series of launches, with the clock and the save set by the
 * test before each stage. A claim is credited only after its animation, so the tests look at the
 * balance both after a complete claim and after a run that ended in between. The last test fills
 * the save with broken values and visits the screens that read them.
 */
#include "tests/journeys/TabJourney.h"

using namespace engine;

namespace {

class SignIn : public test::TabJourney {
protected:
    SignIn() {
        setNow("2024-12-01T10:00:00");
        beReturningPlayer(0);
    }

    /// With an impatient second tap.
    void claim() {
        waitFor("SignInDialog");
        wait(0.3f);
        // The position is taken once, before the first tap, because the second touch must land on
        // the same spot even if the button has gone by then.
        const Vec2 button = waitFor("Claim")->worldBox().center();
        for (int touch = 0; touch < 2; ++touch) {
            tap(button);
            wait(0.3f);
        }
        waitUntilGone("SignInDialog");
        wait(2);
    }
};

TEST_F(SignIn, PaysOnceADayThroughTheCycleAndOverNewYear) {
    // The 28th is missed.
    const std::pair<const char*, int> visits[] = {
        {"2024-12-26", 5},  {"2024-12-27", 15}, {"2024-12-29", 30},  {"2024-12-30", 45},
        {"2024-12-31", 65}, {"2025-01-01", 85}, {"2025-01-02", 110}, {"2025-01-03", 115}};
    std::size_t claimed = 0;
    for (const auto& [date, balance] : visits) {
        SCOPED_TRACE(date);
        setNow(date + std::string("T10:00:00"));
        // The init capture gives the lambda a plain copy, since not every compiler lets it capture
        // a structured binding.
        launch([&, balance = balance] {
            waitFor("SignInDialog");
            // Counts the days already checked off. Before the eighth claim 7 % 7 = 0, so the sheet
            // must be blank again.
            EXPECT_EQ(findAll("sign_img_checked.png").size(), claimed % 7);
            claim();
            EXPECT_TRUE(hasDiamonds(balance));
        });
        ++claimed;
    }
    // The clock still stands at the last visit, so a second launch on the same day must offer
    // nothing.
    launch([&] {
        wait(1);
        EXPECT_FALSE(find("SignInDialog"));
        EXPECT_TRUE(hasDiamonds(115));
        EXPECT_EQ(settings().getString("latest_login", ""), "2025,1,3,2");
    });
}

TEST_F(SignIn, AClaimCutShortIsOfferedAgainOrElsePaid) {
    setNow("2024-12-02T10:00:00");
    // One day already claimed makes this the second day, which is worth 10.
    editSave([] { settings().setInt("login_days", 1); });
    // The killed run must leave the claim open, since the next run waits for the same box and taps
    // Claim again. That run ends normally with the reward still on show, and its 10 diamonds must
    // be there at the third launch.
    for (const bool isKilled : {true, false}) {
        launch([&] {
            waitFor("sign_img_box_1_0.png");
            tap("Claim");
            waitFor("sign_img_box_1_3.png");
            EXPECT_FALSE(find("CollectRewardDialog"));
            waitFor("CollectRewardDialog");
            EXPECT_TRUE(hasDiamonds(0));
            if (isKilled) killGame();
        });
    }
    launch([&] {
        wait(1);
        EXPECT_FALSE(find("SignInDialog"));
        EXPECT_TRUE(hasDiamonds(10));
    });
}

TEST_F(SignIn, DamagedValuesReadAsAFirstVisit) {
    editSave([] {
        settings().setInt("login_days", -9);
        for (const char* key :
             {"latest_login", "active_days", "rate_date", "theme_rec", "theme_sel", "game_lang",
              "song_home", "song_record_1", "app_start", "cha_202411"}) {
            settings().setString(key, "2024,");
        }
    });
    launch([&] {
        claim();
        EXPECT_FALSE(find("song_img_star_0_1.png"));
        openTab(HomeTabType::Challenge);
        EXPECT_FALSE(find("chal_img_cell_finish.png"));
        openTab(HomeTabType::ThemeShop);
        EXPECT_EQ(findAll("Btn_Diamond").size(), 3u);
        openSetting("Rate Us");
        EXPECT_EQ(settings().getInt("rate_times", 0), 1);
        // The claim paid 5, the amount of the first day, so the negative day count was not used as
        // it stood.
        EXPECT_TRUE(hasDiamonds(5));
    });
}

}  // namespace
