/*
 * Decodes a binary tile file: a header, then all tile records, then all note records. Two readers
 * advance through the tile and note blocks side by side, because a tile record stores only how
 * many notes it owns. Parsing fills a scratch list, which replaces the live one only after the
 * whole file has proved valid.
 */
#include "song/SongTileList.h"

#include "core/Utils.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kTileRecordSize = 12;
constexpr std::size_t kNoteRecordSize = 3;

/// Reads little-endian numbers from bytes whose length was checked beforehand.
class Reader {
public:
    Reader(const std::string& bytes, std::size_t offset) : m_bytes(bytes), m_offset(offset) {}

    int read(int width) {
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i) {
            value |= std::uint32_t{static_cast<std::uint8_t>(m_bytes[m_offset++])} << (8 * i);
        }
        return static_cast<int>(value);
    }

private:
    const std::string& m_bytes;
    std::size_t m_offset;
};

}  // namespace

bool SongTileList::loadFromFile(const std::string& fileName) {
    const std::string path = "tiles/" + fileName;
    const std::optional<std::string> bytes = files::read(path);
    SongTileList loaded;
    if (!bytes || !loaded.parse(*bytes)) {
        log::warning("%s is missing or damaged", path.c_str());
        return false;
    }
    // The file holds no ID, so the present one is carried over before the move replaces every
    // member.
    loaded.m_id = m_id;
    *this = std::move(loaded);
    return true;
}

bool SongTileList::parse(const std::string& bytes) {
    if (bytes.size() < kHeaderSize) return false;
    Reader tiles(bytes, 0);
    m_beatsPerMinute = static_cast<float>(tiles.read(4));
    m_tickPerTile = tiles.read(4);
    const int tileCount = tiles.read(4);
    int notesLeft = tiles.read(4);
    if (m_beatsPerMinute <= 0 || m_tickPerTile <= 0 || tileCount < 0 || notesLeft < 0) return false;
    // The 64-bit sums cannot wrap for any 32-bit count. Two tiles and three notes need exactly 16
    // + 24 + 9 = 49 bytes.
    const std::uint64_t notesOffset = kHeaderSize + kTileRecordSize * std::uint64_t(tileCount);
    if (bytes.size() != notesOffset + kNoteRecordSize * std::uint64_t(notesLeft)) return false;

    Reader notes(bytes, notesOffset);
    m_tiles.resize(tileCount);
    for (SongTileData& tile : m_tiles) {
        tile.setStartTick(tiles.read(4));
        tile.setDurationTick(tiles.read(4));
        tile.setTileLength(static_cast<float>(tile.getDurationTick()) / m_tickPerTile);
        m_maxScore = changedCount(m_maxScore, tile.getFullScore());

        const int noteCount = tiles.read(4);
        if (noteCount < 0 || noteCount > notesLeft) return false;
        notesLeft -= noteCount;
        tile.notes.resize(noteCount);
        for (SongNoteData& note : tile.notes) {
            // Braces evaluate from left to right, so the note byte is read before its two-byte
            // tick.
            note = {static_cast<std::uint8_t>(notes.read(1)), notes.read(2)};
            m_notes.insert(note.note);
        }
    }
    // Notes that no tile has claimed make the file invalid.
    return notesLeft == 0;
}
