/*
 * Reads the texts the game shows in each of its languages and fails on a raw key, an unfilled
 * format or a text left over from another language. The fixture changes the language inside a
 * single run and calls the test's script after each change, while read() gathers and checks what
 * is shown under one node. The later tests set the locale before the launch instead, so each of
 * their cases needs a run of its own. There the script looks for particular words, or for the key
 * itself when the string table cannot be read.
 */
#include <filesystem>
#include <set>

#include "core/MultiManager.h"
#include "core/UIHelpers.h"
#include "game/StartSong.h"
#include "home/DeveloperInfoDialog.h"
#include "home/LanguageSetDialog.h"
#include "home/MainScene.h"
#include "home/PurchaseDialog.h"
#include "home/RateUsDialog.h"
#include "home/UnlockSongsDialog.h"
#include "song/SongDataManager.h"
#include "tests/journeys/TabJourney.h"
#include "tests/support/Warnings.h"

using namespace engine;
using testing::ContainsRegex;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

namespace {

using Texts = std::multiset<std::string>;

// Texts are compared as multisets: two screens match when the same strings appear equally often,
// in whatever order their nodes are drawn.
class Languages : public test::TabJourney {
protected:
    /// Runs the script after a change to each offered language, in one run of the game.
    void inEveryLanguage(const std::function<void()>& script) {
        beReturningPlayer();
        launch([&] {
            auto& languages = *MultiManager::getInstance();
            // An ASSERT leaves only the script, so a wrong count ends the run before any language
            // is tried. The number has to change along with the list of languages.
            ASSERT_EQ(languages.getSupportLanguageCount(), 13);
            for (const LanguageDisplayName& language : languages.getDisplayNameList()) {
                SCOPED_TRACE(languageTableName(language.type));
                languages.changeLanguage(language.type);
                script();
            }
        });
    }

    /// The texts under a node that is about to be seen. None may be a key or an unfilled format.
    Texts read(const std::string& what) {
        const Node* root = waitFor(what);
        Texts texts;
        for (const Node* node : game().visibleNodes()) {
            if (node->isDescendantOf(*root)) texts.insert(node->shownText());
        }
        // Erasing by value removes every empty string at once, so the next check demands at least
        // one real text.
        texts.erase("");
        EXPECT_FALSE(texts.empty()) << what;
        // A key such as game_start matches at "e_s". The last alternative is the placeholder %d
        // with its two characters reversed.
        EXPECT_THAT(texts, Each(Not(ContainsRegex("[a-z]_[a-z]|%d|d%")))) << what;
        return texts;
    }

    Texts readTabs() {
        Texts texts;
        // Only the first entry names std::pair; the list takes its element type from it, and the
        // bare braces follow.
        for (const auto& [tab, layer] : {std::pair{HomeTabType::SongList, "SongListLayer"},
                                         {HomeTabType::ThemeShop, "ThemeLayer"},
                                         {HomeTabType::Challenge, "ChallengeLayer"},
                                         {HomeTabType::Settings, "SettingLayer"}}) {
            openTab(tab);
            // merge moves the strings over and, in a multiset, keeps repeated ones, so a word
            // shown on two tabs counts twice.
            texts.merge(read(layer));
        }
        return texts;
    }

    // Closes with the back key, so it suits only dialogs that answer to it. The screen beneath is
    // then free for the next step.
    void readAndClose(const std::string& dialog) {
        read(dialog);
        pressBack();
    }

    // Builds a new home scene, whose texts are made in the current language. The short wait lets
    // the scene change happen.
    void goHome() {
        director().replaceScene(MainScene::createScene());
        wait(0.1f);
    }
};

TEST_F(Languages, TheTabsAndTheDialogsShowTheTextsOfEach) {
    inEveryLanguage([this] {
        // These tabs belong to the scene that was open during the change; the second reading is of
        // a scene built after it. A label that missed the change differs between the two.
        const Texts afterTheChange = readTabs();
        goHome();
        EXPECT_EQ(afterTheChange, readTabs()) << "a text stayed in the language before";

        for (const auto& [open, dialog] : {std::pair{&PurchaseDialog::open, "PurchaseDialog"},
                                           {&RateUsDialog::open, "RateUsDialog"},
                                           {&LanguageSetDialog::open, "LanguageSetDialog"},
                                           {&DeveloperInfoDialog::open, "DeveloperInfoDialog"}}) {
            open();
            readAndClose(dialog);
        }
        tap("home_img_star.png");
        readAndClose("StarsInfoDialog");
        // With no dialog left, back on the home screen asks whether to quit. The second back, in
        // readAndClose, takes that question away, so the next language starts from a clear home
        // screen.
        pressBack();
        readAndClose("QuitGameDialog");
    });
}

TEST_F(Languages, ARunAndItsResultShowTheTextsOfEach) {
    inEveryLanguage([this] {
        for (const auto& [how, result, lastButton] :
             {std::tuple{SongStart::Plain, "GameRewardScene", "Btn_Next"},
              {SongStart::DailyChallenge, "ChallengeOverScene", "over_btn_home.png"}}) {
            startSong(SongDataManager::shared()->getSongDataList().front(), how);
            read("GameScene");
            // After one tile nobody plays on, and the miss brings up the offer to revive.
            game().autoplay(1);
            read("GameReliveDialog");
            wait(0.3f);
            tap("common_btn_cancel.png");
            // The result is read only once this button is there, so that texts appearing until
            // then are included.
            waitFor(lastButton);
            read(result);
        }
    });
}

TEST_F(Languages, TheMendedLinesReadAsTheirSpeakersWriteThem) {
    const auto reviveOffer = [this] {
        startSong(SongDataManager::shared()->getSongDataList().front(), SongStart::Plain);
        waitForScene("GameScene");
        game().autoplay(1);
        return waitFor("GameReliveDialog");
    };
    // Opens the dialog directly for the next level's star count, with no need to earn the stars
    // first.
    const auto newSongs = [this] {
        const int level = SongDataManager::shared()->getNextLevelStars();
        showDialog(UnlockSongsDialog::create(level), dialogs::kLevelUp, zorder::kSceneDialog);
        wait(1);
        return waitFor("UnlockSongsDialog");
    };
    const auto themes = [this] {
        openTab(HomeTabType::ThemeShop);
        return waitFor("ThemeLayer");
    };
    // Farsi comes shaped and drawn from the left: this is "needed".
    const std::string needed = "ﻡﺯﻻ";
    const std::tuple<const char*, std::function<Node*()>, std::string, std::string> lines[] = {
        {"de", reviveOffer, "für", "bis zu"},
        {"fr", newSongs, "Nouveautés !", "titres"},
        {"ru", themes, "Задать", "Взять"},
        {"fa", newSongs, needed, ""}};
    for (const auto& [locale, open, wanted, unwanted] : lines) {
        SCOPED_TRACE(locale);
        options.properties["locale"] = locale;
        beReturningPlayer();
        launch([&, open = open, wanted = wanted, unwanted = unwanted] {
            const Node* screen = open();
            std::string shown;
            for (const Node* node : game().visibleNodes()) {
                // The line break keeps a match from running across the texts of two nodes.
                if (node->isDescendantOf(*screen)) shown += node->shownText() + "\n";
            }
            EXPECT_THAT(shown, HasSubstr(wanted));
            // Every string contains the empty one, so without this condition the Farsi case would
            // fail.
            if (!unwanted.empty()) {
                EXPECT_THAT(shown, Not(HasSubstr(unwanted)));
            }
        });
    }
}

TEST_F(Languages, AStringTableThatCannotBeReadIsNamedOnceAndTheGameGoesOn) {
    namespace fs = std::filesystem;
    // The table is damaged in a copy, which leaves the real assets as they are for other tests.
    fs::copy(options.assetsFolder, folder.path("assets"), fs::copy_options::recursive);
    options.assetsFolder = folder.path("assets");
    options.properties["locale"] = "de";
    const std::string table = "db/language/german.xml";
    // Empty where there is no file.
    for (const char* content : {"", R"(<string><item key="game_start" value="x"/>)"}) {
        SCOPED_TRACE(testing::PrintToString(content));
        *content ? void(folder.write("assets/" + table, content))
                 : void(fs::remove(folder.path("assets/" + table)));
        // A new player each time, whose first start opens on the first song's start tile.
        options.dataFolder = folder.path(*content ? "damaged" : "missing");
        fs::create_directory(options.dataFolder);
        launch([&] {
            // The damaged table gives this key the value "x" but never closes its root element.
            // The tile is still expected under the key, so nothing of a half-read table may be
            // used.
            waitFor("game_start");
            MultiManager::getInstance()->changeLanguage(LanguageType::German);
            EXPECT_EQ(MultiManager::getInstance()->getCurLanguageType(), LanguageType::German);
            // ElementsAre with one matcher accepts exactly one line, so choosing German again must
            // not log the trouble a second time.
            EXPECT_THAT(test::loggedLines(table), testing::ElementsAre(HasSubstr("[Language]")));
            test::takeWarnings(table);
        });
    }
}

}  // namespace
