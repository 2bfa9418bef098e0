#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "song/SongTileData.h"

/// A song's tile file in memory.
class SongTileList {
public:
    /// Reads a file under "tiles/". A missing or damaged one gives a warning and false, and
    /// leaves the list as it was.
    bool loadFromFile(const std::string& fileName);

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    int getMaxScore() const { return m_maxScore; }
    void setMaxScore(int score) { m_maxScore = score; }
    int getTickPerTile() const { return m_tickPerTile; }
    void setTickPerTile(int ticks) { m_tickPerTile = ticks; }
    float getBeatsPerMinute() const { return m_beatsPerMinute; }
    void setBeatsPerMinute(float tempo) { m_beatsPerMinute = tempo; }
    const std::set<std::uint8_t>& getNotes() const { return m_notes; }

    std::size_t size() const { return m_tiles.size(); }
    SongTileData* at(std::size_t index) { return index < size() ? &m_tiles[index] : nullptr; }
    SongTileData* operator[](std::size_t index) { return at(index); }

private:
    bool parse(const std::string& bytes);

    int m_id = 0;
    int m_maxScore = 0;
    int m_tickPerTile = 0;
    float m_beatsPerMinute = 0;
    std::set<std::uint8_t> m_notes;
    std::vector<SongTileData> m_tiles;
};
