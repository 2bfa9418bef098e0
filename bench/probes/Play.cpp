#include <algorithm>
#include <atomic>
#include <climits>
#include <tuple>

#include "bench/probes/Allocations.h"
#include "bench/probes/FrameTimer.h"
#include "bench/probes/Game.h"
#include "bench/probes/Probes.h"
#include "engine/app/Director.h"
#include "engine/app/WorkQueue.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "game/StartSong.h"
#include "game/TilesView.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace bench {
namespace {

/// Drawing every frame of a song in software would take too long.
constexpr int kTicksPerTimedFrame = 8;
/// In these the game tidies up after its launch.
constexpr int kTicksBeforeStart = 120;
constexpr int kTicksPerShownFrame = 30;

/// In proportion to the tiles that come in a second.
double busyness(const SongData* song) {
    SongTileList tiles;
    if (!tiles.loadFromFile(song->getFileName())) return 0;
    const double length =
        static_cast<double>(tiles[tiles.size() - 1]->getStartTick()) / tiles.getTickPerTile();
    return tiles.size() / length * tiles.getBeatsPerMinute();
}

void startBusiestSong() {
    director().handleEvent([] {
        startSong(std::ranges::max(SongDataManager::shared()->getSongDataList(), {}, busyness));
    });
}

void playBothPasses(drive::Driver& driver) {
    const Ref<TilesView> board = runningBoard();
    driver.autoplay(INT_MAX);
    if (!board->isEveryTilePlayed()) giveUp("the song was not played to its end");
}

/// Collects the frame without drawing it.
int countDrawCalls() {
    Renderer counter;
    counter.beginFrame(*director().view());
    director().runningScene()->visit(counter, {});
    return counter.statisticsSoFar().drawCalls;
}

/// Measures each tick of a run.
class Recorder {
public:
    explicit Recorder(const drive::Driver& driver) : m_driver(driver), m_board(*runningBoard()) {
        log::setListener([this](auto&&...) { ++m_logLines; });
    }
    ~Recorder() { log::setListener({}); }

    void tick() {
        if (!m_board.getIsGameStarted()) return director().tick();
        const bool isAtRest = !isSounding() && !hasPostedWork();
        const auto before = picture();
        const int linesBefore = m_logLines;
        const long allocatedBefore = allocationsSoFar();
        const double tickMs = millisecondsFor([] { director().tick(); });
        const long allocations = allocationsSoFar() - allocatedBefore;

        m_tickMs.push_back(tickMs);
        if (isSecondPass() && m_tickMs.size() % kTicksPerTimedFrame == 0) {
            m_frames.finishFrame(tickMs);
        }
        if (isAtRest && picture() == before && m_logLines == linesBefore) {
            m_scrollAllocations.push_back(allocations);
        }
        m_drawCalls = std::max(m_drawCalls, countDrawCalls());
    }

    Readings readings() const {
        Readings readings = m_frames.readings();
        readings.insert({{"ticks", m_tickMs.size()},
                         {"tick_p99_ms", percentile(m_tickMs, 99)},
                         {"draw_calls", m_drawCalls},
                         {"scroll_ticks", m_scrollAllocations.size()},
                         {"scroll_allocations", percentile(m_scrollAllocations, 100)}});
        return readings;
    }

private:
    bool isSecondPass() const {
        return m_board.getPlayedTiles() > m_board.getSongRecord()->getTilesCount();
    }

    /// Whether a held tile or one that was played has notes still to come.
    bool isSounding() const {
        return SongDataManager::shared()->hasDelayedNotes() ||
               std::ranges::any_of(m_board.tiles(), &TileNode::isHeld);
    }

    /// The board only scrolls while this stays the same: no tile or effect comes or goes.
    std::tuple<std::vector<TileNode*>, std::vector<Node*>> picture() const {
        return {m_board.tiles(), m_driver.visibleNodes()};
    }

    const drive::Driver& m_driver;
    const TilesView& m_board;
    FrameTimer m_frames;
    std::vector<double> m_tickMs;
    std::vector<double> m_scrollAllocations;
    int m_drawCalls = 0;
    /// A tick that logs has done more than scroll: it has asked for ads, say.
    std::atomic<int> m_logLines = 0;
};

}  // namespace

Readings probePlay(drive::Options options) {
    options.recordsSound = true;  // Voices end only when their sound is taken.
    const auto driver = launchDriven(options);
    startBusiestSong();
    driver->frames(kTicksBeforeStart);
    Recorder recorder(*driver);
    driver->replaceTick([&] { recorder.tick(); });
    playBothPasses(*driver);
    return recorder.readings();
}

Readings probeMemory(const drive::Options& options) {
    const auto driver = launchDriven(options);
    mixer().openDevice();
    director().draw();
    startBusiestSong();
    driver->replaceTick([] {
        director().tick();
        if (director().tickCount() % kTicksPerShownFrame != 0) return;
        director().draw();
        director().view()->present();
    });
    playBothPasses(*driver);
    return {{"peak_mb", peakResidentMb()}};
}

}  // namespace bench
