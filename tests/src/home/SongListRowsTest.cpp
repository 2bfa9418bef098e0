/*
 * Checks how a list of songs is turned into rows, with star groups built from neighbours alone.
 */
#include <gmock/gmock.h>

#include "home/SongListLayer.h"

namespace {

using Row = SongListLayer::sItemInfo;
using enum SongListLayer::RowKind;

SongData song(SongUnlockType type, int value = 0) {
    SongData data;
    data.setUnlockType(type);
    data.setUnlockVal(value);
    return data;
}

TEST(SongListRows, GroupOnlyNeighboursThatWaitForTheSameStarsAndSkipUnknownKinds) {
    SongData first10 = song(SongUnlockType::Stars, 10);
    SongData price10 = song(SongUnlockType::Diamonds, 10);
    SongData second10 = first10;
    // A value outside the known kinds gets no row, and it does not separate the songs around it:
    // second10 and third10 still share a group.
    SongData unknown = song(static_cast<SongUnlockType>(7));
    SongData third10 = first10;
    SongData only20 = song(SongUnlockType::Stars, 20);

    const auto rows = SongListLayer::listRows(
        SongRankType::All, {&first10, &price10, &second10, &unknown, &third10, &only20}, &first10);

    // price10 splits the songs that wait for 10 stars into two groups. Rows hold pointers, so the
    // songs above must outlive them.
    EXPECT_THAT(rows,
                testing::ElementsAre(Row{TopCard, {&first10}}, Row{StarGroup, {&first10}},
                                     Row{Song, {&price10}}, Row{StarGroup, {&second10, &third10}},
                                     Row{StarGroup, {&only20}}, Row{EndSpace, {nullptr}}));
}

}  // namespace
