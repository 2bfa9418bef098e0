/*
 * Checks which language the game picks, how its texts are looked up and how Arabic script is
 * prepared for drawing. The manager reads a list of languages, settles on a stored choice or the
 * device's language, and loads that language's table. The fixture writes the list and the tables,
 * with sound and faulty entries mixed. Shaping is also tested alone, on escaped characters,
 * because the forms of a letter look alike in an editor.
 */
#include <gmock/gmock.h>

#include "core/CStrinCfg.h"
#include "core/MultiManager.h"
#include "core/ShapingEngine.h"
#include "engine/app/Device.h"
#include "engine/storage/Settings.h"
#include "tests/support/DataFolderTest.h"
#include "tests/support/Warnings.h"

using namespace engine;
using enum LanguageType;

namespace {

class Languages : public test::DataFolderTest {
protected:
    Languages() {
        writeTable("english",
                   R"(<item key="play" value="Play &amp;  win"/><item key="day" value="Day %d"/>)");
        // The German table has a day without a value, an item without a key and an element of
        // another name. None of them may hide the English text.
        writeTable(
            "german",
            R"(<item key="play" value="Spielen"/><item key="day"/><item value="x"/><other key="day" value="x"/>)");
        writeTable("arabic", R"(<item key="play" value="بيت"/><item key="own" value="بيت"/>)");
        writeTable("farsi", R"(<item key="play" value="بيت"/>)");
        folder.write("list.json", R"([
            {"type":"english", "name":"English"}, {"type":"german", "name":"Deutsch", "support":true},
            {"type":"french", "name":"F", "support":false}, {"type":"italian", "name":"I", "support":1},
            {"type":"korean", "name":"K", "support":true}, {"type":"russian"}, {"type":3, "name":"3"}, 7,
            {"type":"dutch", "name":"D"}, {"type":"arabic", "name":"A"}, {"type":"farsi", "name":"P"}])");
    }

    void writeTable(const std::string& name, const std::string& items) {
        folder.write("db/language/" + name + ".xml", "<string>" + items + "</string>");
    }

    MultiManager& manager = *MultiManager::getInstance();
};

// The country decides only between the two kinds of Chinese here, so French in Hong Kong stays
// French. The older code "in" still means Indonesian, and a language without a match becomes
// English.
TEST(DeviceLanguage, FollowsTheLanguageAndTheCountry) {
    const std::pair<const char*, LanguageType> cases[] = {
        {"de_AT.UTF-8", German}, {"zh_CN", Chinese},    {"zh_TW", ChineseTraditional},
        {"fr_HK", French},       {"in_ID", Indonesian}, {"ms", Malay},
        {"sv_SE", English},      {"C", English}};
    for (const auto& [locale, language] : cases) {
        device::setLocale(locale);
        EXPECT_EQ(deviceLanguage(), language) << locale;
    }
}

// Five of the eleven entries are offered. English appears twice because an entry between German
// and Arabic is listed under that type too, so a type does not identify an entry.
TEST_F(Languages, OffersOnlyWellFormedSupportedEntries) {
    manager.init("list.json");
    std::vector<LanguageType> offered;
    for (const auto& language : manager.getDisplayNameList()) offered.push_back(language.type);
    EXPECT_THAT(offered, testing::ElementsAre(English, German, English, Arabic, Farsi));
    EXPECT_EQ(manager.getSupportLanguageCount(), 5);
    EXPECT_EQ(localized("play"), "Play &  win");
    // The arguments are formatted into the text; without them the placeholder stays as it is. A
    // key without a text comes back itself.
    EXPECT_EQ(localized("day", 3), "Day 3");
    EXPECT_EQ(localized("no_such_key"), "no_such_key");
}

TEST_F(Languages, TheDeviceDecidesUntilThePlayerChooses) {
    device::setLocale("de_DE");
    manager.init("list.json");
    EXPECT_EQ(localized("play"), "Spielen");
    // Following the device stores nothing, so a later change of the device's language can still
    // take effect.
    EXPECT_FALSE(settings().describe("game_lang"));

    // French is in the list but not supported, so English is chosen and stored as 0. From then on
    // the German device no longer matters.
    manager.changeLanguage(French);
    EXPECT_EQ(settings().getInt("game_lang", -1), 0);
    manager.init("list.json");
    EXPECT_EQ(manager.getCurLanguageType(), English);

    // An unknown number gives English but is not overwritten.
    settings().setInt("game_lang", 999);
    manager.init("list.json");
    EXPECT_EQ(manager.getCurLanguageType(), English);
    EXPECT_EQ(settings().getInt("game_lang", -1), 999);
}

// The Farsi table has no "own", so the text from the Arabic table remains, already shaped and
// reversed when it was loaded. "Play" is replaced and stays unshaped. Likewise "day" falls back to
// the English text under German.
TEST_F(Languages, OnlyArabicIsShapedAndTextsOutliveTheirTable) {
    manager.init("list.json");
    manager.changeLanguage(Arabic);
    manager.changeLanguage(Farsi);
    EXPECT_EQ(localized("play"), "بيت");
    EXPECT_EQ(localized("own"), "\uFE96\uFEF4\uFE91");
    manager.changeLanguage(German);
    EXPECT_EQ(localized("day"), "Day %d");
}

TEST_F(Languages, BrokenFilesLeaveEnglish) {
    device::setLocale("de_DE");
    // The last of these is valid JSON, but an object instead of a list. An empty offer leads to
    // English even on a German device.
    for (const char* list : {"", "[{", R"({"type":"german", "name":"D"})"}) {
        manager.init(folder.write("broken.json", list));
        EXPECT_EQ(manager.getSupportLanguageCount(), 0);
        EXPECT_EQ(manager.getCurLanguageType(), English);
    }
    // An empty file, a missing closing tag and a wrong root element each leave the English text in
    // place.
    for (const char* table : {"", R"(<string><item key="play" value="x"/>)",
                              R"(<a><item key="play" value="x"/></a>)"}) {
        folder.write("db/language/german.xml", table);
        manager.init("list.json");
        EXPECT_EQ(localized("play"), "Play &  win") << table;
    }
    EXPECT_EQ(test::takeWarnings("db/language/german.xml"), 1) << "once, however often it is read";
}

// In the first case beh, yeh and teh take their initial, medial and final forms and are then
// written backwards, so the teh comes first. A letter that joins nothing keeps its plain code. Lam
// and alef merge into one character, whose form depends on the letter before.
TEST(Shaping, JoinsLettersAndReversesRuns) {
    const std::pair<std::string, std::string> cases[] = {
        {"\u0628\u064A\u062A", "\uFE96\uFEF4\uFE91"},
        {"\u0645\u0644\u0627", "\uFEFC\uFEE3"},
        {"\u0628\u0644\u0622 \u0644\u0623", "\uFEF7 \uFEF6\uFE91"},
        // A vowel mark keeps its place, lets letters join, and prevents a ligature.
        {"\u0644\u064E\u0627", "\uFE8E\u064E\uFEDF"},
        // An alef does not join forward, and a hamza not at all.
        {"\u0627\u0628\u062A", "\uFE96\uFE91\u0627"},
        {"\u0628\u0621\u0628", "\u0628\u0621\u0628"},
        {"\u0628\u0640\u0649", "\uFEF0\u0640\uFE91"},
        {" \u0627\u0628  ok 12 \u062F\u0631 ", " \u0628\u0627  ok 12  \u0631\u062F"},
        {"Latin \U0001F3B9 é", "Latin \U0001F3B9 é"},
        {"", ""},
        {"\u0628\u064A\xFF", "\u0628\u064A\xFF"},
    };
    for (const auto& [text, shaped] : cases) EXPECT_EQ(ShapingEngine::render(text, false), shaped);
    EXPECT_EQ(ShapingEngine::render("\u0627-\u0628", true), "\u0628-\u0627");
    EXPECT_EQ(ShapingEngine::Glyph::init_arabic().size(), 40u);
}

}  // namespace
