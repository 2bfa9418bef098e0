/*
 * Measures the real time from a mouse click to the first audible sample of its note. The window
 * loop runs the game on this thread, another thread pushes each click into SDL's queue, and the
 * listener notes when sound follows silence. The launched song is first started as it is, then
 * rewritten into short tiles and started again in a new scene. From then on the player repeats one
 * cycle: wait for silence and a near tile, click, wait for sound.
 */
#include <SDL.h>

#include <future>
#include <thread>

#include "bench/probes/Game.h"
#include "bench/probes/Listener.h"
#include "bench/probes/Probes.h"
#include "engine/app/Director.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Random.h"
#include "game/GameScene.h"
#include "game/TilesView.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace bench {
namespace {

constexpr std::size_t kTouches = 200;
/// A slow machine gives fewer samples.
constexpr double kLongestRunMs = 16'000;
constexpr double kLongestSilenceMs = 2000;
constexpr int kFrameMicroseconds = 1'000'000 / 60;

/// Makes the current song an endless one of short tiles, whose notes all sound with the touch.
void startSongOfShortTiles() {
    auto* songs = SongDataManager::shared();
    SongTileList& tiles = *songs->getSongTileList();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Each tile starts where the one before it ends: at 480 ticks a tile, tile 3 lasts from
        // 1440 to 1920.
        tiles[i]->setStartTick(static_cast<int>(i) * tiles.getTickPerTile());
        tiles[i]->setDurationTick(tiles.getTickPerTile());
        tiles[i]->setTileLength(1);
        for (SongNoteData& note : tiles[i]->notes) note.tick = 0;
    }
    songs->setIsEndlessModeSupport(true);
    director().handleEvent([] { director().replaceScene(GameScene::createScene()); });
}

/// From another thread, as the window system does. Returns the moment of the click.
std::future<double> clickAtRandomMoment(Vec2 point) {
    // At most a sixtieth of a second, 16666 microseconds, so that clicks fall at varying points of
    // a frame.
    const std::chrono::microseconds wait(randomInt(0, kFrameMicroseconds));
    // SDL counts y from the top of the window and the game from the bottom.
    SDL_Event event{.button{.button = SDL_BUTTON_LEFT,
                            .x = static_cast<int>(point.x),
                            .y = static_cast<int>(windowSize().height - point.y)}};
    // The wait and the event are captured by value, since the thread outlives this call.
    return std::async(std::launch::async, [wait, event]() mutable {
        std::this_thread::sleep_for(wait);
        // Taken before the push, so that the time the event spends in the queue counts as delay.
        const double clickedAt = nowInMs();
        for (const bool isDown : {true, false}) {
            event.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.state = isDown ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&event);
        }
        return clickedAt;
    });
}

/// Plays tile after tile, each out of silence.
class Player {
public:
    // The board is looked up once, so a player must be made after the last change of scene.
    Player(desktop::WindowLoop& loop, const Listener& listener)
        : m_loop(loop), m_listener(listener), m_board(*runningBoard()) {}

    double millisecondsToSound() {
        mixer().pause();
        // The listener stamps a time only when sound follows silence, so the last note must have
        // died away before the click. The tile's y is then below two units, the height of the
        // click.
        runUntil([this] { return m_listener.isSilent() && distanceToGo() < unit(); });
        auto click = clickAtRandomMoment({m_board.nextTile()->worldBox().center().x, 2 * unit()});
        runUntil([this] { return !m_listener.isSilent(); });
        return m_listener.soundSinceMs() - click.get();
    }

private:
    static float unit() { return SongDataManager::shared()->getBlockUnitHeight(); }

    float distanceToGo() const { return std::max(m_board.nextTile()->y() - unit(), 0.0f); }

    /// The board rushes each tile in and slows down, so that no hold-up lets one fall out.
    void runUntil(const std::function<bool()>& isDone) {
        for (const double start = nowInMs(); !isDone(); m_loop.runFrame()) {
            // The limit holds for each wait on its own.
            if (nowInMs() - start > kLongestSilenceMs) giveUp("a touch makes no sound");
            // At 100 points to go the speed is 1201; it falls to 1 on arrival and never to 0.
            SongDataManager::shared()->setBlockMoveSpeed(1 + 12 * distanceToGo());
        }
    }

    desktop::WindowLoop& m_loop;
    const Listener& m_listener;
    const TilesView& m_board;
};

}  // namespace

Readings probeTouch(const drive::Options& options) {
    // Made before the launch, because it picks SDL's audio driver through the environment.
    const Listener listener;
    const auto host = launchInWindow(options);
    desktop::WindowLoop loop(*host);
    startRun(loop);
    startSongOfShortTiles();
    startRun(loop);

    Player player(loop, listener);
    std::vector<double> delays;
    const double end = nowInMs() + kLongestRunMs;
    // The time is checked only between touches, so the last one may end after it.
    while (delays.size() < kTouches && nowInMs() < end) {
        delays.push_back(player.millisecondsToSound());
    }
    return {{"touches", delays.size()},
            {"median_ms", median(delays)},
            {"p99_ms", percentile(delays, 99)}};
}

}  // namespace bench
