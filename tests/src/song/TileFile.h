/*
 * Builds the bytes of tile files for the song tests: a header of four 4-byte numbers, a 12-byte
 * record for each tile, then the notes of all tiles in one run.
 */
#pragma once

#include <string>
#include <vector>

#include "song/SongTileData.h"

namespace test {

struct Tile {
    int duration;
    std::vector<SongNoteData> notes;
};

inline std::string littleEndian(int value, int width = 4) {
    std::string bytes;
    // Lowest byte first; bits beyond the width are dropped. 40000 in two bytes is 0x40, 0x9C.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

/// The bytes of a tile file at tempo 90, with 100 ticks for each tile length.
inline std::string tileFile(const std::vector<Tile>& tiles) {
    std::string records;
    std::string notes;
    int start = 0;
    for (const Tile& tile : tiles) {
        records +=
            littleEndian(start) + littleEndian(tile.duration) + littleEndian(tile.notes.size());
        for (const auto& note : tile.notes)
            notes += littleEndian(note.note, 1) + littleEndian(note.tick, 2);
        // Each tile starts where the one before it ends, so durations of 100 and 149 put the third
        // at 249.
        start += tile.duration;
    }
    return littleEndian(90) + littleEndian(100) + littleEndian(tiles.size()) +
           littleEndian(notes.size() / 3) + records + notes;
}

}  // namespace test
