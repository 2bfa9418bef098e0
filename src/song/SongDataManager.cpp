/*
 * Reads the song catalogue and the player's records, adds up the stars, derives a star level from
 * them, and plays the notes of the loaded song and its buttons. init depends on its order: the
 * records are needed to count the stars, and the total to find the level. Afterwards a change to a
 * song is made in memory, written to its record and, where it can add stars, followed by a new
 * count. m_songs holds the songs themselves, while m_catalogue and the song pointers handed out
 * refer into it.
 */
#include "song/SongDataManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/Audio.h"
#include "core/CSVHelper.h"
#include "core/Numbers.h"
#include "core/UDManager.h"
#include "core/Utils.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "platform/AchieveManager.h"
#include "song/SoundNotePlayer.h"

using namespace engine;

namespace {

constexpr const char* kCatalogueFile = "db/song_list.csv";
constexpr const char* kHomeSongKey = "song_home";
constexpr float kDelayedNoteStep = 0.016f;
constexpr std::array kButtonMelody{80, 82, 85, 78, 80, 82, 85, 78, 80, 82, 85, 87, 80, 82, 75, 78};

// Keyed by the song's ID and not by its row, so the list can be reordered without mixing up the
// records, but a changed ID loses its record.
std::string recordKey(const SongData& song) {
    return "song_record_" + Int2String(song.getID());
}

void readRow(const CSVHelper& table, unsigned row, SongData& song) {
    // A missing cell reads as empty text, so the conversions below never get a null pointer.
    const auto cell = [&](unsigned column) {
        const char* text = table.getData(row, column);
        return text ? text : "";
    };
    song.setIndex(String2Int(cell(0)));
    song.setID(String2Int(cell(1)));
    song.setTitle(cell(2));
    song.setAuthor(cell(3));
    song.setFileName(cell(4));
    song.setUnlockType(static_cast<SongUnlockType>(String2Int(cell(5))));
    song.setUnlockVal(String2Int(cell(6)));
    song.setIsEncrypted(std::atof(cell(7)) == 1.0);
    // Serves until loadTiles replaces it with the size of the tile list. Stars are worked out from
    // whichever count is current.
    song.setTilesCount(truncateToInt(std::atof(cell(10))));
}

/// A line with nothing on it, such as an editor may leave at the end, is no song.
bool isBlank(const CSVHelper& table, unsigned row) {
    const char* first = table.getData(row, 0);
    return !table.getData(row, 1) && (!first || *first == '\0');
}

void readRecord(SongData& song) {
    std::vector<int> fields;
    Split2Int(UDManager::getInstance()->getUserStringValue(recordKey(song), ""), fields, ";");
    if (fields.empty()) return;
    // Fields missing from a short record become 0: "0;120" gives an unlocked song with 120 best
    // tiles, no score and no like. With no fields at all, the song keeps its defaults and stays
    // locked.
    fields.resize(4);
    song.setIsLockedInDB(fields[0] == 1);
    song.setBestTiles(fields[1]);
    song.setBestScore(fields[2]);
    song.setIsLiked(fields[3] == 1);
}

/// A song that needs more stars can still be played for a video, which clears its stored lock. The
/// stars of that run were counted then, and must not be lost at the next start.
bool holdsEarnedStars(const SongData& song) {
    const bool wasOpenedByVideo =
        song.getUnlockType() == SongUnlockType::Stars && !song.getIsLockedInDB();
    return song.getBestTiles() >= 1 && (song.isAvailableForPlay() || wasOpenedByVideo);
}

}  // namespace

SongDataManager* SongDataManager::_instance = nullptr;

SongDataManager* SongDataManager::shared() {
    if (!_instance) {
        // Stored first: the songs ask the instance for the star total while it initialises.
        _instance = new SongDataManager;
        _instance->init();
    }
    return _instance;
}

SongDataManager::SongDataManager()
    : m_blockUnitWidth(windowSize().width / 4), m_blockUnitHeight(windowSize().height / 4) {}

bool SongDataManager::init() {
    // Stopping here guarantees that the catalogue has a first song for the fallback below.
    if (!readCatalogue()) return false;
    const int homeID = settings().getInt(kHomeSongKey, 0);
    // An unset key reads as 0, and a stored song may have left the list; both cases select the
    // first song.
    m_homeSelectSong = homeID >= 1 && findSong(homeID) ? findSong(homeID) : m_catalogue.front();
    countTotalStars();
    calculateStarsLevel();
    scheduler().schedule(this, "delayedNotes", {kDelayedNoteStep},
                         [this](float) { stepDelayedNotes(); });
    return true;
}

bool SongDataManager::readCatalogue() {
    CSVHelper table;
    if (!table.parse(kCatalogueFile)) {
        log::info("The song list %s is missing, so there is nothing to play.", kCatalogueFile);
        return false;
    }
    for (unsigned row = 1; row < table.getRowCount(); ++row) {
        if (isBlank(table, row)) continue;
        SongData& song = m_songs.emplace_back();
        readRow(table, row, song);
        // Must come before the push below: the catalogue is empty just for the first song kept,
        // even if blank rows precede it.
        song.setIsFirstSong(m_catalogue.empty());
        readRecord(song);
        // The address is kept for good, so m_songs has to be a container whose elements do not
        // move as it grows.
        m_catalogue.push_back(&song);
    }
    m_songCount = static_cast<int>(m_catalogue.size());
    if (m_songCount > 0) return true;
    log::info("The song list %s lists no song, so there is nothing to play.",
              files::fullPath(kCatalogueFile).c_str());
    return false;
}

// Stars open songs whose own stars then count, wherever in the catalogue they stand.
void SongDataManager::countTotalStars() {
    // Each pass uses the total of the pass before. If free songs give 3 stars and a song that
    // needs 3 holds 2 of its own, the passes count 3, then 5, then 5 again, which ends the loop.
    // The total is never lowered here.
    while (true) {
        int total = 0;
        for (const SongData& song : m_songs) {
            if (holdsEarnedStars(song)) total += song.getStarCount();
        }
        if (total <= m_totalStarsNum) return;
        m_totalStarsNum = total;
    }
}

void SongDataManager::calculateStarsLevel() {
    m_starLevels = {0};
    m_curStarsLevelIndex = 0;
    for (const SongData& song : m_songs) {
        const int stars = song.getUnlockVal();
        // A requirement makes a level only if it exceeds the last one listed. Requirements of 5,
        // 5, 12 and 8 in catalogue order give the levels 0, 5 and 12; followStarsLevel relies on
        // this rising order for its search.
        if (song.getUnlockType() != SongUnlockType::Stars || stars <= m_starLevels.back()) continue;
        m_starLevels.push_back(stars);
        if (m_totalStarsNum >= stars) m_curStarsLevelIndex = std::ssize(m_starLevels) - 1;
    }
}

SongData* SongDataManager::findSong(int id) const {
    const auto found = std::ranges::find(m_catalogue, id, &SongData::getID);
    return found == m_catalogue.end() ? nullptr : *found;
}

std::vector<SongData*> SongDataManager::getSongsByUnlockStars(int stars) const {
    std::vector<SongData*> songs;
    std::ranges::copy_if(m_catalogue, std::back_inserter(songs), [stars](const SongData* song) {
        return song->getUnlockType() == SongUnlockType::Stars && song->getUnlockVal() == stars;
    });
    return songs;
}

SongData* SongDataManager::getNextSongAtStart() const {
    // The first choice is a song that can be played and has no star yet; failing that, the first
    // song of a kind that diamonds or a video open, even if it is already open.
    for (SongData* song : m_catalogue) {
        if (song->isAvailableForPlay() && song->getStarCount() < 1) return song;
    }
    for (SongData* song : m_catalogue) {
        if (song->isForSale()) return song;
    }
    // No Diamonds or Video song exists at this point, so the walk from a random place looks for a
    // free one. It wraps round the end of the list, and finds nothing if only star songs are left.
    const std::size_t start = randomInt(0, INT_MAX);
    for (std::size_t step = 0; step < m_catalogue.size(); ++step) {
        SongData* song = m_catalogue[(start + step) % m_catalogue.size()];
        if (song->getUnlockType() != SongUnlockType::Stars) return song;
    }
    return nullptr;
}

SongData* SongDataManager::getNextSongAtOver(int position) const {
    if (m_catalogue.empty()) return nullptr;
    // Position -1 leads to the first song. Of ten songs, position 8 gives the last one, while 9 or
    // a position out of range goes back to the first.
    const bool hasNext = position >= -1 && position < std::ssize(m_catalogue) - 1;
    return m_catalogue[hasNext ? position + 1 : 0];
}

void SongDataManager::setHomeSelectSong(SongData* song) {
    m_homeSelectSong = song;
    settings().setInt(kHomeSongKey, song->getID());
}

void SongDataManager::saveRecord(const SongData* song) {
    if (!song) return;
    // The order must match what readRecord expects: lock, best tiles, best score, like. An open,
    // liked song with 120 tiles and 900 points is stored as "0;120;900;1".
    UDManager::getInstance()->setUserStringValue(
        recordKey(*song), format("%d;%d;%d;%d", song->getIsLockedInDB(), song->getBestTiles(),
                                 song->getBestScore(), song->getIsLiked()));
}

// A song's stars are those of its best tiles, and every start counts them again. A run that does
// not step the level still adds its stars as a start would, and stars that a challenge won on a
// song that the new total opens count too, so the total and the level are the same after a start.
bool SongDataManager::saveBestRecord(int id, int tiles, int score, bool stepsLevel) {
    SongData* song = findSong(id);
    if (!song || (song->getBestTiles() >= tiles && song->getBestScore() >= score)) return false;

    const int levelBefore = m_curStarsLevelIndex;
    // Taken before the best tiles change, because getStarCount reads them. The new stars must also
    // be added before countTotalStars runs, or they would be counted twice.
    const int newStars = song->getStarCountByTiles(tiles) - song->getStarCount();
    if (stepsLevel && newStars > 0) addStars(newStars);
    // Tiles and score are raised separately, so the two bests may come from different runs.
    song->setBestTiles(std::max(tiles, song->getBestTiles()));
    song->setBestScore(std::max(score, song->getBestScore()));
    saveRecord(song);
    countTotalStars();
    if (!stepsLevel) followStarsLevel();
    // Tells whether the level rose, not whether a record was saved.
    return m_curStarsLevelIndex > levelBefore;
}

// The level rises by one at the most, so that each level is celebrated.
void SongDataManager::addStars(int stars) {
    m_totalStarsNum += stars;
    const bool hasNextLevel = m_curStarsLevelIndex + 1 < std::ssize(m_starLevels);
    // With levels at 0, 5 and 12, a total that jumps from 3 to 13 moves the level index from 0 to
    // 1; the next new stars can take it to 2.
    if (hasNextLevel && m_totalStarsNum >= getNextLevelStars()) ++m_curStarsLevelIndex;
}

// The last level that the total reaches, as a start reads it; it never falls.
void SongDataManager::followStarsLevel() {
    // The search finds the first level above the total, and the one before it is the last reached:
    // with levels 0, 5 and 12 and a total of 5, it stops at index 2 and yields 1.
    const auto reached = std::ranges::upper_bound(m_starLevels, m_totalStarsNum);
    const int index = static_cast<int>(std::distance(m_starLevels.begin(), reached)) - 1;
    m_curStarsLevelIndex = std::max(m_curStarsLevelIndex, index);
}

void SongDataManager::saveIsLocked(int id, bool locked) {
    SongData* song = findSong(id);
    // Compared with the effective lock, so a star song that the total has already opened is left
    // alone and its stored flag stays as it was.
    if (!song || song->getIsLockedActually() == locked) return;
    song->setIsLockedInDB(locked);
    saveRecord(song);
    // A challenge may have won the song stars while it was locked; a start counts them once open.
    if (!locked) {
        countTotalStars();
        followStarsLevel();
    }
    if (!locked && !m_isCurrentDailyChallenge) {
        AchieveManager::getInstance()->unlockAchievement(AchieveManager::kUnlockSong);
    }
}

void SongDataManager::saveIsLiked(int id, bool liked) {
    SongData* song = findSong(id);
    if (!song || song->getIsLiked() == liked) return;
    song->setIsLiked(liked);
    saveRecord(song);
}

void SongDataManager::unlockAllSongs(bool withRecords) {
    for (const SongData& song : m_songs) {
        saveIsLocked(song.getID(), false);
        if (!withRecords) continue;
        // Twice the tile count meets the highest star factor, 2.0, so each song gets five stars.
        saveBestRecord(song.getID(), truncateToInt(2.0 * song.getTilesCount()),
                       truncateToInt(2.0 * song.getMaxScore()), true);
    }
}

int SongDataManager::getCurLevelStars() const {
    return m_curStarsLevelIndex < 0 ? 0 : levelStars(m_curStarsLevelIndex);
}

int SongDataManager::getNextLevelStars() const {
    return levelStars(std::max(m_curStarsLevelIndex + 1, 0));
}

int SongDataManager::levelStars(std::size_t index) const {
    // An index past the end gives the last level, so at the top the next level's stars equal the
    // current ones. That is why addStars checks first that a next level exists.
    return m_starLevels.empty() ? 0 : m_starLevels[std::min(index, m_starLevels.size() - 1)];
}

SongData* SongDataManager::loadSong(int id) {
    SongData* song = findSong(id);
    const bool isLoaded = m_hasTiles && m_tileList.getID() == id;
    // Tiles already loaded for this ID are used again without reading the file. An unknown ID
    // clears the current song, whereas a failed load returns null and leaves m_song unchanged.
    if (song && !isLoaded && !loadTiles(*song)) return nullptr;
    return m_song = song;
}

bool SongDataManager::loadTiles(SongData& song) {
    if (!m_tileList.loadFromFile(song.getFileName())) return false;
    m_hasTiles = true;
    m_tileList.setID(song.getID());
    song.setBeatsPerMinute(m_tileList.getBeatsPerMinute());
    song.setTickPerTile(m_tileList.getTickPerTile());
    song.setTilesCount(static_cast<int>(m_tileList.size()));
    song.setMaxScore(m_tileList.getMaxScore());
    // Notes still waiting from the previous song would otherwise sound in the new one.
    m_delayedNotes.clear();
    SoundNotePlayer::getInstance()->reload(m_tileList.getNotes());
    return true;
}

void SongDataManager::setBlockMoveSpeed(float speed) {
    m_blockMoveSpeed = speed;
    // Block height over speed is the time for one tile, which is then split into ticks: height
    // 480, speed 960 and 100 ticks per tile give 0.5 seconds per tile and 0.005 per tick. It needs
    // a current song and a speed other than 0.
    if (m_song) m_secondPerTick = m_blockUnitHeight / speed / m_tileList.getTickPerTile();
}

int SongDataManager::playEffect(const char* file) {
    return Audio::getInstance()->playEffect(file);
}

void SongDataManager::stopEffect(int id) {
    Audio::getInstance()->stopEffect(id);
}

void SongDataManager::playClickEffect() {
    // Successive clicks play the melody note by note, and the seventeenth starts it again.
    if (m_shortSongIndex >= std::ssize(kButtonMelody)) m_shortSongIndex = 0;
    SoundNotePlayer::getInstance()->playOneNote(kButtonMelody[m_shortSongIndex++]);
}

void SongDataManager::playSongNote(const SongNoteData* note) {
    if (note) SoundNotePlayer::getInstance()->playOneNote(note->note);
}

void SongDataManager::addBackgroundNotePlaying(float delay, const SongNoteData* note) {
    // Keeps the note's number and not the pointer, so the song data need not outlive the delay.
    if (note) m_delayedNotes.push_back({delay, note->note});
}

void SongDataManager::stepDelayedNotes() {
    // Not through a reversed view, which clang-tidy cannot read in this standard library.
    // NOLINTNEXTLINE(*-loop-convert)
    for (auto entry = m_delayedNotes.rbegin(); entry != m_delayedNotes.rend(); ++entry) {
        // Counts down by the fixed step, not by measured time. A delay of 0.04 goes to 0.024,
        // 0.008 and -0.008, so the note sounds on the third step.
        entry->delay -= kDelayedNoteStep;
        if (entry->delay <= 0) SoundNotePlayer::getInstance()->playOneNote(entry->note);
    }
    // Removes exactly the notes that were just played, so none sounds twice. Erasing inside the
    // loop would invalidate its iterators.
    std::erase_if(m_delayedNotes, [](const DelayedNote& entry) { return entry.delay <= 0; });
}
