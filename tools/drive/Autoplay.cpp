#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/input/Input.h"
#include "game/GameScene.h"
#include "game/TilesView.h"
#include "song/SongDataManager.h"
#include "song/SoundNotePlayer.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace drive {
namespace {

/// Clear of the fingers that a script numbers itself.
constexpr int kFirstFinger = 100;
/// How long the notes may take to load.
constexpr int kLoadingFrames = 600;

// Why an autoplay stopped short.
constexpr const char* kNoRun = "no run";
constexpr const char* kNotStarted = "the run has not begun";
constexpr const char* kRunOver = "the run is over";
constexpr const char* kSongOver = "the song is over";
constexpr const char* kInBackground = "the game is in the background";

/// A player who keeps time by touching each tile as it arrives where the start tile stood.
class Player {
public:
    Player(Driver& driver, TilesView& board) : m_driver(driver), m_board(&board) {}

    int play(int tiles, std::string& stopped) {
        const int before = m_board->getPlayedTiles();
        const auto played = [&] { return m_board->getPlayedTiles() - before; };
        if (director().isAnimating()) start(tiles > 0);
        while (mayGoOn(stopped) && played() < tiles) {
            TileNode* tile = m_board->nextTile();
            if (!tile && m_board->getIsSongFinished()) {
                stopped = kSongOver;
                break;
            }
            if (!tile || tile->y() > unit() || !press(*tile)) wait();
        }
        while (!m_fingers.empty() && m_board->isRunning() && director().isAnimating()) wait();
        if (played() >= tiles) stopped.clear();
        return played();
    }

private:
    struct Finger {
        int id;
        Vec2 point;
        Ref<TileNode> tile;
    };

    static float unit() { return SongDataManager::shared()->getBlockUnitHeight(); }

    /// Whether ticks still move the tiles; otherwise says why not.
    bool mayGoOn(std::string& stopped) const {
        // In the background ticks do nothing, so a tile would be waited for in vain.
        if (!director().isAnimating()) {
            stopped = kInBackground;
        } else if (!m_board->isRunning()) {
            stopped = kRunOver;
        } else if (!m_board->getIsGameStarted()) {
            stopped = kNotStarted;
        }
        return stopped.empty();
    }

    /// The tile that restarts a run after a revive is one of the song's.
    void start(bool maySpendTile) {
        for (int i = 0; i < kLoadingFrames; ++i) {
            if (SoundNotePlayer::getInstance()->getIsNotesPreloaded()) break;
            wait();
        }
        for (TileNode* tile : m_board->tiles()) {
            if (!tile->startsRun() || tile->getIsPlayed()) continue;
            if (maySpendTile || !tile->isWaiting()) press(*tile);
            return;
        }
    }

    /// False when the tile did not answer, as under a dialog.
    bool press(TileNode& tile) {
        const Vec2 point = tile.toWorld({tile.width() / 2, unit() / 4});
        const Finger& finger = m_fingers.emplace_back(Finger{m_nextFinger++, point, &tile});
        input().touchDown(finger.id, finger.point);
        liftFinishedFingers();
        return tile.getIsPlayed();
    }

    void wait() {
        m_driver.frames(1);
        liftFinishedFingers();
    }

    void liftFinishedFingers() {
        std::erase_if(m_fingers, [](const Finger& finger) {
            const TileNode& tile = *finger.tile;
            if (tile.isRunning() && tile.getIsLongTile() && tile.isHeld()) return false;
            input().touchUp(finger.id, finger.point);
            return true;
        });
    }

    Driver& m_driver;
    Ref<TilesView> m_board;
    std::vector<Finger> m_fingers;
    int m_nextFinger = kFirstFinger;
};

}  // namespace

int Driver::autoplay(int tiles) {
    m_autoplayStop.clear();
    const auto* scene = dynamic_cast<GameScene*>(director().runningScene());
    if (scene && scene->board()) return Player(*this, *scene->board()).play(tiles, m_autoplayStop);
    if (tiles > 0) m_autoplayStop = kNoRun;
    return 0;
}

}  // namespace drive
