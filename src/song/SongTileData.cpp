/*
 * Scores a tile by length: 1.0 earns 1, 2.5 earns 4.
 */
#include "song/SongTileData.h"

#include <cmath>

#include "core/Numbers.h"

int SongTileData::getFullScore() const {
    return m_tileLength < kLongTileLength ? 1 : truncateToInt(std::ceil(m_tileLength) + 1.0);
}
