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

/// A player who keeps time by touching each tile as it arrives where the start tile stood.
class Player {
public:
    Player(Driver& driver, TilesView& board) : m_driver(driver), m_board(&board) {}

    int play(int tiles) {
        const int before = m_board->getPlayedTiles();
        start(tiles > 0);
        while (isRunning() && m_board->getPlayedTiles() - before < tiles) {
            TileNode* tile = m_board->nextTile();
            if (!tile && m_board->getIsSongFinished()) break;
            if (!tile || tile->y() > unit() || !press(*tile)) wait();
        }
        while (!m_fingers.empty() && m_board->isRunning()) wait();
        return m_board->getPlayedTiles() - before;
    }

private:
    struct Finger {
        int id;
        Vec2 point;
        Ref<TileNode> tile;
    };

    static float unit() { return SongDataManager::shared()->getBlockUnitHeight(); }

    bool isRunning() const { return m_board->isRunning() && m_board->getIsGameStarted(); }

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
    const auto* scene = dynamic_cast<GameScene*>(director().runningScene());
    return scene && scene->board() ? Player(*this, *scene->board()).play(tiles) : 0;
}

}  // namespace drive
