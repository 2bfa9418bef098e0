/*
 * Feeds small XML files from a temporary folder to readPropertyList and checks the values it
 * returns or the warning it gives. A good file yields a map whose values are asked for by type,
 * with a fallback for a missing key or another type. A bad file yields nothing at all, not the
 * part that could be read, and leaves one warning with its path.
 */
#include "engine/storage/PropertyList.h"

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "tests/support/Warnings.h"

namespace engine {
namespace {

TEST(PropertyList, ReadsNestedValuesAndFallsBackForOtherTypes) {
    const test::TemporaryFolder folder;
    const auto map = readPropertyList(folder.write("a.plist", R"(<?xml version="1.0"?>
        <!DOCTYPE plist>
        <plist version="1.0"><dict>
            <key>text</key> <string>Für &amp; wider</string>
            <!-- A comment. -->
            <key>empty</key> <string/>
            <key>list</key> <array><integer> -3 </integer><real>1.5e2</real><true/></array>
            <key>inner</key> <dict><key>off</key><false/></dict>
        </dict></plist>)"));
    // The rest looks into the map, so a failed reading must stop the test here.
    ASSERT_TRUE(map);

    EXPECT_EQ(property(*map, "text").asText(), "Für & wider");
    EXPECT_EQ(property(*map, "empty").asText("fallback"), "");
    const PropertyArray& list = property(*map, "list").asArray();
    ASSERT_EQ(list.size(), 3u);
    // Spaces round a number are allowed, and the next one is in exponent form: 1.5e2 is 150.
    EXPECT_EQ(list[0].asNumber(), -3);
    EXPECT_EQ(list[1].asNumber(), 150);
    EXPECT_TRUE(list[2].asBool());
    // The fallback is the opposite of the stored value, so a reader that took the fallback would
    // be caught.
    EXPECT_FALSE(property(property(*map, "inner").asMap(), "off").asBool(true));

    // Text is not turned into a number, and a list asked for as a map gives an empty map.
    EXPECT_EQ(property(*map, "text").asNumber(7), 7);
    EXPECT_TRUE(property(*map, "list").asMap().empty());
    EXPECT_EQ(property(*map, "absent").asText("fallback"), "fallback");
}

TEST(PropertyList, AMissingOrDamagedFileIsOneWarningThatNamesIt) {
    const test::TemporaryFolder folder;
    const auto inDictionary = [](const std::string& xml) {
        return "<plist><dict>" + xml + "</dict></plist>";
    };
    std::string deep;
    // Opens 100000 arrays and closes none. A reader that called itself for each level without a
    // limit could run out of stack instead of warning.
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    // Other cases are a file that breaks off, a root that is no dictionary, a key without a value,
    // a value without a key, a comma in a number, and an infinite number within a list.
    const std::map<std::string, std::string> cases{
        {"empty", ""},
        {"cut", "<plist><dict><key>a</key>"},
        {"array-root", "<plist><array/></plist>"},
        {"no-value", inDictionary("<key>a</key>")},
        {"no-key", inDictionary("<true/><true/>")},
        {"bad-number", inDictionary("<key>a</key><real>1,5</real>")},
        {"infinite", inDictionary("<key>a</key><array><real>inf</real></array>")},
        {"deep", inDictionary("<key>a</key>" + deep)},
    };
    for (const auto& [name, xml] : cases) {
        EXPECT_FALSE(readPropertyList(folder.write(name, xml))) << name;
        // Taking the warnings by the file's path proves both that it is named and that one fault
        // isn't reported again by outer levels.
        EXPECT_EQ(test::takeWarnings(folder.path(name)), 1) << name;
    }
    EXPECT_FALSE(readPropertyList("absent.plist"));
    EXPECT_EQ(test::takeWarnings("absent.plist"), 1);
}

}  // namespace
}  // namespace engine
