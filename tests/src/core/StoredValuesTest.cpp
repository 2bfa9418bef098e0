/*
 * Checks the values kept in the settings: the text codec, the balance, counters and flags of
 * GameData, the list offsets, and the import of an older UserDefault.json. `stored` gives a
 * setting's text or "absent", so a test can tell a stored default from a value never written. A
 * restart is imitated by calling initData again, and a crash by opening a copy of the data folder
 * in a second Settings object.
 */
#include <gmock/gmock.h>

#include <climits>
#include <filesystem>

#include "base/LayerParam.h"
#include "core/Codec.h"
#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/UDManager.h"
#include "core/UserSave.h"
#include "engine/app/NotificationCenter.h"
#include "engine/storage/Settings.h"
#include "tests/support/DataFolderTest.h"

using namespace engine;

namespace {

std::string encode(const std::string& bytes) {
    return veskSaveData(bytes.data(), bytes.size());
}

std::string stored(const std::string& key) {
    return settings().describe(key).value_or("absent");
}

TEST(Codec, RoundTripsEveryByteAtEveryLength) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        // The check comes before the append, so the lengths run from 0 to 255. With 4 bytes the
        // text has (4 + 2) / 3 * 4 = 8 characters, of which (3 - 1) % 3 = 2 are padding; the outer
        // % 3 turns 3 into 0 for whole groups.
        const std::string text = encode(bytes);
        EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
        EXPECT_EQ(std::ranges::count(text, '='), (3 - i % 3) % 3);
        EXPECT_EQ(veskParseData(text), bytes);
        bytes += static_cast<char>(255 - i);
    }
}

TEST(Codec, StillReadsWhatPlayersHaveStored) {
    // A round trip would still pass if encoder and decoder changed together. Only a fixed text
    // shows that values stored earlier can still be read.
    EXPECT_EQ(veskParseData("Up07lDBAl7EZU9=="), "1234567890");
}

TEST(Codec, StopsAtTheFirstForeignCharacter) {
    EXPECT_EQ(veskParseData(encode("abc") + " " + encode("def")), "abc");
    EXPECT_EQ(veskParseData(encode("a") + encode("def")), "a");
    // The first four characters give "abc". The fifth carries only 6 bits, less than a byte, and
    // is dropped.
    EXPECT_EQ(veskParseData(encode("abcdef").substr(0, 5)), "abc");
}

TEST(GameData, AFirstStartStoresItsFlagsButNotItsBalance) {
    // The balance reads as 30 while its key stays absent below, so the starting amount is not
    // written at the first start.
    EXPECT_EQ(GameData::getInstance()->getDiamondNum(), 30);
    const std::pair<const char*, const char*> expected[] = {
        {"diamonds_sec", "absent"},        {"stars_sec", "absent"},
        {"key_show_guide", "false"},       {"relive_rate", "false"},
        {"key_game_count", "0"},           {"key_first_enter_reward", "true"},
        {"key_show_event_guide", "false"}, {"key_daily_first_open", "true"},
        {"key_data_restored", "false"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(stored(key), value) << key;
}

TEST(GameData, TheBalanceStaysWithinItsRangeAndSurvivesARestart) {
    GameData* data = GameData::getInstance();
    std::vector<std::pair<int, int>> seen;
    // Notes the amount in the message and the balance at that moment. The message carries the
    // amount asked for, even where the balance was clamped.
    notifications().observe(this, msg::kUpdateDiamond, [&](Object* payload) {
        seen.emplace_back(LayerParam::from(payload)->value, data->getDiamondNum());
    });
    data->addDiamondsAndNotify(-10);
    data->addDiamonds(-50);
    EXPECT_EQ(settings().getString("diamonds_sec", ""), encode("0"));
    data->addDiamonds(5);
    data->addDiamondsAndNotify(INT_MAX);
    // The balance goes 30, 20, 0 (not -30), 5 and then INT_MAX, where a plain sum would overflow.
    // Only the two notifying calls leave an entry.
    EXPECT_EQ(seen, (decltype(seen){{-10, 20}, {INT_MAX, INT_MAX}}));

    data->initData();
    EXPECT_EQ(data->getDiamondNum(), INT_MAX);
    // The first text cannot come from the encoder, whose output length is a multiple of four; the
    // second is well formed but below the range. Both load as 0.
    for (const std::string& edited : {std::string("?9999"), encode("-5")}) {
        settings().setString("diamonds_sec", edited);
        data->initData();
        EXPECT_EQ(data->getDiamondNum(), 0);
    }
}

TEST(GameData, TheGameCountNeverFallsBelowZeroAndRefreshOnlyRaisesIt) {
    GameData* data = GameData::getInstance();
    data->refreshGameCount(4);
    data->refreshGameCount(2);
    EXPECT_EQ(stored("key_game_count"), "4");
    // 4 - 9 would be -5, which is stored as 0.
    data->updateGameCount(-9);
    EXPECT_EQ(stored("key_game_count"), "0");
}

TEST(GameData, EachSongListTabKeepsItsOwnOffset) {
    GameData* data = GameData::getInstance();
    // Tab 7 ends up on tab 1: the offset set here is read back under 1, while tab 0 still has
    // none.
    data->setSelectSongListTab(7);
    data->setHomeListViewOffsetY(-40);
    data->setSelectSongListTab(0);
    EXPECT_EQ(data->getHomeListViewOffsetY(), GameData::kNoListOffset);
    data->setSelectSongListTab(1);
    EXPECT_EQ(data->getHomeListViewOffsetY(), -40);
}

class LegacyImport : public test::DataFolderTest {
protected:
    // The file and the flag must be in place before UserSave is created, as that is what reads the
    // file.
    void import(const std::string& json) {
        folder.write("UserDefault.json", json);
        UDManager::getInstance()->setDataRestored(true);
        UserSave::create();
    }
};

TEST_F(LegacyImport, CopiesValuesByTheirTypes) {
    // Arrays nested this deep would exhaust the stack of a parser that calls itself for each
    // level. The value must be skipped and the ones after it still imported.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    import("\xEF\xBB\xBF{\"deep\":" + deep + R"(,"diamonds_sec":")" + encode("77") + R"(",
        "key_show_guide":true, "key_game_count":4, "half":0.5, "huge":1e300, "unsigned":3000000000,
        "long":5000000000, "nothing":null, "nested":{"inner":1}, "key_data_restored":false})");

    EXPECT_EQ(GameData::getInstance()->getDiamondNum(), 77);
    EXPECT_TRUE(GameData::getInstance()->getGuideShown());
    EXPECT_EQ(GameData::getInstance()->getGameCount(), 4);
    EXPECT_EQ(std::stod(stored("half")), 0.5);
    EXPECT_DOUBLE_EQ(std::stod(stored("huge")), 1e300);
    // The number fits 32 bits only without a sign, so it wraps: 3000000000 - 4294967296 =
    // -1294967296. The "long" value exceeds 32 bits and is left out.
    EXPECT_EQ(stored("unsigned"), "-1294967296");
    // The file says false, but the import must not overwrite this flag.
    EXPECT_EQ(stored("key_data_restored"), "true");
    for (const char* key : {"deep", "long", "nothing", "nested", "inner"})
        EXPECT_EQ(stored(key), "absent") << key;
}

TEST_F(LegacyImport, ABrokenFileChangesNothing) {
    settings().setInt("a", 1);
    // All but the empty text contain an `a` of 2, so an importer that stored values while still
    // reading would leave 2 behind. The flaws are a cut-off object, an array at the top, a byte
    // that is not UTF-8 and text after the end.
    for (const char* json :
         {"", R"({"a":2,)", R"([{"a":2}])", "{\"a\":2,\"b\":\"\xFF\"}", R"({"a":2} x)"}) {
        import(json);
        EXPECT_EQ(stored("a"), "1") << json;
    }
}

TEST_F(LegacyImport, TheAttemptIsOnDiskBeforeTheImport) {
    settings().open(folder.path("settings.db"));
    import(R"({"a":2})");
    const test::TemporaryFolder snapshot;
    // Copied while the settings are still open, so the copy holds just what had reached the disk,
    // as after a crash. The flag must be in it and the imported value not yet.
    std::filesystem::copy(folder.path(), snapshot.path());
    Settings afterCrash;
    afterCrash.open(snapshot.path("settings.db"));
    EXPECT_TRUE(afterCrash.getBool("key_data_restored", false));
    EXPECT_EQ(afterCrash.getInt("a", 0), 0);
}

}  // namespace
