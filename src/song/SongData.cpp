/*
 * Turns tile counts into stars and decides whether a song is open. starsForTiles holds the star
 * rule, which SongData applies with its own tile count; the lock depends on the unlock type, the
 * stored flag and, for star songs, the total that SongDataManager keeps.
 */
#include "song/SongData.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "song/SongDataManager.h"

namespace {

float starThreshold(int stars, int tilesCount) {
    return tilesStarFactor[stars] * static_cast<float>(tilesCount);
}

}  // namespace

int starsForTiles(int tiles, int tilesCount) {
    if (tiles < 0) return 0;
    int stars = 0;
    // For 100 tiles the thresholds are about 33.3, 66.7, 100, 150 and 200, so 34 tiles hold one
    // star and 149 hold three.
    while (stars < kMaxStars && static_cast<float>(tiles) >= starThreshold(stars + 1, tilesCount)) {
        ++stars;
    }
    return stars;
}

int SongData::getNextStarCount(int tiles) const {
    return std::min(getStarCountByTiles(tiles) + 1, kMaxStars);
}

// A star is held from the first whole number of tiles that is not below its threshold.
int SongData::getNextStarMoreTilesNeed(int tiles) const {
    // With 34 of 100 tiles the next star is the second, at about 66.7; rounded up to 67, that
    // leaves 33 tiles.
    const double reaching = std::ceil(starThreshold(getNextStarCount(tiles), m_tilesCount));
    return std::max(0, truncateToInt(reaching - tiles));
}

bool SongData::isAvailableForPlay() const {
    switch (m_unlockType) {
        // A price of 0 or less opens the song whatever its stored lock says.
        case SongUnlockType::Diamonds: return m_unlockVal <= 0 || !m_isLockedInDB;
        case SongUnlockType::Free:
        case SongUnlockType::Stars:
        case SongUnlockType::Video: return !getIsLockedActually();
    }
    return false;
}

bool SongData::getIsLockedActually() const {
    if (m_unlockType == SongUnlockType::Free) return false;
    if (m_unlockType != SongUnlockType::Stars) return m_isLockedInDB;
    // The stored lock plays no part here, so a star song opens by itself as the total grows.
    return SongDataManager::shared()->getTotalStarsNum() < m_unlockVal;
}

bool SongData::isForSale() const {
    return m_unlockType == SongUnlockType::Diamonds || m_unlockType == SongUnlockType::Video;
}
