/*
 * Works the settings tab as a player would and checks that each choice takes effect at once or
 * outlasts a restart: sound, language, the pages and the about box, ad consent and the rating
 * prompt. The fixture gives every test a returning player with 30 diamonds before anything is
 * launched. Properties and edits to the save have to come before the launch that is meant to see
 * them, and a further launch in a test stands for a restart.
 */
#include <algorithm>

#include "home/RateDataMgr.h"
#include "platform/SdkTools.h"
#include "tests/journeys/TabJourney.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

class SettingsTab : public test::TabJourney {
protected:
    SettingsTab() { beReturningPlayer(30); }

    /// The loudest sample from the start of `step` until half a second after it.
    float peakOf(const std::function<void()>& step) {
        // Lets earlier sounds die away, so that the peak measured belongs to `step` alone.
        wait(3);
        return peakOfNext(0.5f, step);
    }
    // Drags the content upwards by 600, which brings up the last rows. Callers wait a second
    // before they measure or tap, until the list has come to rest.
    void scrollToEnd() { drag({360, 300}, {360, 900}); }
};

TEST_F(SettingsTab, TheSoundSwitchIsSilentGoingOffAndIsRemembered) {
    options.recordsSound = true;
    launch([&] {
        openTab(HomeTabType::Settings);
        // Switching off must silence even the click of the switch itself, whereas switching on
        // below is heard.
        EXPECT_LT(peakOf([&] { tap("set_img_sound_on.png"); }), 0.001f);
    });
    launch([&] {
        openTab(HomeTabType::Settings);
        EXPECT_GT(peakOf([&] { tap("set_img_sound_off.png"); }), 0.02f);
        EXPECT_TRUE(find("set_img_sound_on.png"));
    });
}

TEST_F(SettingsTab, ALanguageReachesEveryTabAndSurvivesARestart) {
    const auto expectTurkish = [&] {
        EXPECT_TRUE(find("Dil", waitFor("SettingLayer")));
        openTab(HomeTabType::ThemeShop);
        EXPECT_EQ(findAll("Seç").size(), 3u);
        EXPECT_TRUE(hasDiamonds(30));
    };
    // The tick sits inside the row that it marks, so its parent is that row.
    const auto markedLanguage = [&] { return waitFor("set_language_img_select.png")->parent(); };
    launch([&] {
        // Opens the theme shop first, so that its texts already exist in the old language when the
        // new one is chosen.
        openTab(HomeTabType::ThemeShop);
        openSetting("Language");
        // A drag, however short, selects nothing; nor does a row under the title bar.
        const Vec2 row = waitFor("Español")->worldBox().center();
        drag(row, row + Vec2{0, 8});
        drag({360, 400}, {360, 400 + 170});
        // A point 40 below the centre of the title is still on the title bar, with rows scrolled
        // beneath it. The tap must not reach them.
        tap(find("Language", waitFor("LanguageSetDialog"))->worldBox().center() - Vec2{0, 40});
        EXPECT_TRUE(find("Language", waitFor("SettingLayer")));

        drag({360, 350}, {360, 900});
        tap("Türkçe");
        EXPECT_TRUE(find("Türkçe", markedLanguage()));
        pressBack();
        expectTurkish();
    });
    launch([&] {
        openSetting("Dil");
        const Rect list = waitFor("TableView")->worldBox();
        // The list opens at the chosen language. A row is 115 high, so the centre of one that
        // rests on the lower edge lies 57.5 above it.
        EXPECT_NEAR(markedLanguage()->worldBox().center().y, list.y + 115 / 2.0f, 1);
        pressBack();
        expectTurkish();
    });
}

TEST_F(SettingsTab, OpensThePagesAndTheAboutBox) {
    options.properties["privacy_url"] = "https://example.org/privacy";
    options.properties["terms_url"] = "https://example.org/terms";
    options.properties["support_contact"] = "help@example.org";
    options.properties["ads.banner"] = "on";
    launch([&] {
        // The about box can show a banner only if one is loaded by then.
        waitUntil("a banner", [] { return SdkTools::getInstance()->isBannerAdLoaded(); });
        openSetting("Terms of Use");
        openSetting("Privacy Policy");
        EXPECT_THAT(game().openedUrls(),
                    ElementsAre("https://example.org/terms", "https://example.org/privacy"));
        // Outside a consent country the row must be missing; the next test turns consent on.
        EXPECT_FALSE(find("Ad Consent"));

        scrollToEnd();
        wait(1);
        openSetting("Version");
        EXPECT_TRUE(find("help@example.org"));
        waitFor("banner");
        pressBack();
        // The banner belongs to the box and has to go with it.
        EXPECT_FALSE(find("DeveloperInfoDialog") || find("banner"));
    });
}

TEST_F(SettingsTab, ReopensTheConsentFormInAConsentCountry) {
    options.properties["consent"] = "on";
    // Marks the form as shown already, so that it can only appear because the row was tapped.
    editSave([] { settings().setBool("key_is_gdpr_shown", true); });
    launch([&] {
        openTab(HomeTabType::Settings);
        scrollToEnd();
        wait(1);
        // The lower edge of the last row has to clear the tab bar, even with the extra row for
        // consent.
        EXPECT_GT(waitFor("Version")->parent()->worldBox().y, HomeTab::kHeight);
        openSetting("Ad Consent");
        waitFor("consent");
    });
}

TEST_F(SettingsTab, ItsListAndTheThemesScrollClearOfTheTabBarUnderANotch) {
    options.properties["notch"] = "100";
    launch([&] {
        for (const auto& [tab, last] : {std::pair{HomeTabType::Settings, "set_img_item_bg.png"},
                                        {HomeTabType::ThemeShop, "ThemeItem"}}) {
            openTab(tab);
            scrollToEnd();
            wait(1);
            EXPECT_GT(waitFor(last)->worldBox().y, HomeTab::kHeight) << last;
        }
    });
}

TEST_F(SettingsTab, TheRatePromptCountsEachShowingAndAgreeingEndsIt) {
    const auto isDue = [] { return RateDataMgr::getIntance()->shouldShow(); };
    launch([&] {
        EXPECT_TRUE(isDue());
        openSetting("Rate Us");
        tap("Later");
        waitUntilGone("RateUsDialog");
        EXPECT_THAT(takeMethods(), Contains("FunctionLibrary.doRate").Times(0));
        // The showing itself is stored, although the player put the rating off, so the prompt is
        // not due again on the same day.
        EXPECT_EQ(settings().getString("rate_date", ""), "2024,44");
    });
    launch([&] { EXPECT_FALSE(isDue()); });
    setNow("2024-02-15T10:00:00");
    launch([&] { EXPECT_TRUE(isDue()); });

    // Clears the number of showings, so that only the player's agreement can end the prompt from
    // here on.
    editSave([] { settings().setInt("rate_times", 0); });
    beReturningPlayer(30);
    launch([&] {
        openSetting("Rate Us");
        tap("Rate");
        waitUntilGone("RateUsDialog");
        EXPECT_THAT(takeMethods(), Contains("FunctionLibrary.doRate").Times(1));
    });
    setNow("2024-02-16T10:00:00");
    launch([&] {
        // A new day made the prompt due after "Later" but must not do so after "Rate".
        EXPECT_FALSE(isDue());
        EXPECT_TRUE(hasDiamonds(30));
    });
}

}  // namespace
