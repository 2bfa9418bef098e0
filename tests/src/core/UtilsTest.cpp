/*
 * Checks the free helpers for splitting text, reading numbers and colours, local dates and
 * centring, mostly by comparing inputs with expected results.
 */
#include "core/Utils.h"

#include <gmock/gmock.h>

#include <climits>

#include "core/PlatformFunc.h"
#include "engine/base/Calendar.h"

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(Utils, SplitsAtTheWholeDelimiterAndDropsEmptyPieces) {
    const struct {
        std::string text, delimiter;
        std::vector<std::string> pieces;
    } cases[] = {
        {",a,,b,", ",", {"a", "b"}},
        {"bab1ab2", "ab", {"1", "2"}},
        {"1a2ab3b", "ab", {"1a2", "3b"}},
        {",,,", ",", {}},
        {"", ",", {}},
        {"a,b", "", {"a,b"}},
    };
    for (const auto& [text, delimiter, expected] : cases) {
        // The old entry must go, even when the text gives no pieces.
        std::vector<std::string> pieces{"stale"};
        Split2String(text, pieces, delimiter);
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(Utils, ReadsLeadingNumbersAndClampsThem) {
    std::vector<int> numbers{9};
    Split2Int("12;x; -7up;+3;2147483648;-99999999999999999999999", numbers, ";");
    EXPECT_THAT(numbers, ElementsAre(12, 0, -7, 3, INT_MAX, INT_MIN));
}

TEST(Utils, ATextIsNeverAFormat) {
    EXPECT_EQ(withNumber("%s%n 100% day %d of %d", -3), "%s%n 100% day -3 of %d");
    EXPECT_EQ(withNumber("none", 3), "none");
}

TEST(Utils, MissingAndGarbledColourGroupsAreZero) {
    EXPECT_EQ(Hex2Color3B("ff0080"), (Color{255, 0, 128}));
    // "zz" has no hex digit and gives 0, "A0" is 160, and "Fz" is read up to the F, giving 15.
    EXPECT_EQ(Hex2Color3B("zzA0Fz"), (Color{0, 160, 15}));
    EXPECT_EQ(Hex2Color3B("FF"), (Color{255, 0, 0}));
    EXPECT_EQ(Hex2Color3B(""), colors::black);
}

TEST(Utils, DatesAreLocal) {
    // The sign in TZ is reversed: -10 means ten hours ahead of UTC. The clock's 23:05 on 29
    // February is thus 09:05 on 1 March, the 61st day of the leap year, or 60 counted from 0.
    setenv("TZ", "EAST-10", 1);
    tzset();
    calendar::replaceClock([] { return 1709247900; });  // 29 February 2024, 23:05 UTC.
    int year = 0, month = 0, day = 0, dayOfYear = 0;
    DaysInYear(year, month, day, dayOfYear);
    EXPECT_THAT((std::array{year, month, day, dayOfYear}), ElementsAre(2024, 3, 1, 60));
    EXPECT_EQ(PlatformFunc::getLocalTime(), "2024/03/01 09:05:00");
}

TEST(Utils, CentresAnIconAndALabelAsOneGroup) {
    const auto node = [](float width) {
        auto* made = make<Node>();
        made->setSize({width, 20});
        return made;
    };
    Node* icon = node(30);
    Node* label = node(80);
    AlignBtnCenter(node(200), icon, label, 10);
    // The group is 30 + 10 + 80 = 120 wide, which leaves (200 - 120) / 2 = 40 on each side; the
    // label starts at 40 + 30 + 10 = 80.
    EXPECT_EQ(icon->worldBox().x, 40);
    EXPECT_EQ(label->worldBox().x, 80);
    AlignBtnCenter(nullptr, icon, label, 10);
}

}  // namespace
