#pragma once

#include <cstdint>
#include <vector>

/// One note of a tile.
struct SongNoteData {
    /// The MIDI number, which also names its sound.
    std::uint8_t note = 0;
    /// From the start of its tile.
    int tick = 0;
};

/// One tile of a song with the notes that it sounds.
class SongTileData {
public:
    /// From this length on a tile is held, not tapped.
    static constexpr float kLongTileLength = 1.5f;

    int getStartTick() const { return m_startTick; }
    void setStartTick(int tick) { m_startTick = tick; }
    int getDurationTick() const { return m_durationTick; }
    void setDurationTick(int ticks) { m_durationTick = ticks; }
    float getTileLength() const { return m_tileLength; }
    void setTileLength(float length) { m_tileLength = length; }

    /// What it earns when it is played in full.
    int getFullScore() const;

    /// In file order.
    std::vector<SongNoteData> notes;

private:
    int m_startTick = 0;
    int m_durationTick = 0;
    float m_tileLength = 0;
};
