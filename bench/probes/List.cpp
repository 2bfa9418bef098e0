/*
 * Times frames while a song list of a chosen length is dragged. The assets are copied with a
 * longer or shorter catalogue before the launch, then the home scene's list is opened and dragged,
 * each frame's move and tick going to one shared timer. Checks on the song count and on the
 * distance dragged end the probe when the list is not the one wanted or does not move.
 */
#include <filesystem>
#include <fstream>

#include "bench/probes/FrameTimer.h"
#include "bench/probes/Game.h"
#include "bench/probes/Probes.h"
#include "engine/app/Director.h"
#include "engine/input/Input.h"
#include "engine/ui/TableView.h"
#include "home/MainScene.h"
#include "home/SignInManager.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCatalogue = "db/song_list.csv";
constexpr int kDrags = 10;
constexpr int kFramesPerDrag = 20;
constexpr float kPointsPerFrame = 45;

/// Repeats the songs under new IDs. Every such catalogue ends alike, so all show the same rows.
void writeCatalogue(const fs::path& original, const fs::path& path, int songs) {
    std::ifstream source(original);
    std::string header;
    std::getline(source, header);
    std::vector<std::string> rows;
    for (std::string row; std::getline(source, row);) {
        // The second comma: the two leading columns are dropped for the new ID, so `7,7,x` is kept
        // as `,x`.
        const std::size_t afterId = row.find(',', row.find(',') + 1);
        rows.push_back(row.substr(afterId));
    }

    std::ofstream file(path);
    file << header << '\n';
    for (int id = 1; id <= songs; ++id) {
        // Rows are dealt out from the end, so the last ID gets the last row. With 3 rows and 5
        // songs, IDs 1 to 5 take rows 2, 3, 1, 2, 3.
        file << id << ',' << id << rows.rbegin()[(songs - id) % rows.size()] << '\n';
    }
}

fs::path assetsWithSongs(const drive::Options& options, int songs) {
    const fs::path original = options.assetsFolder;
    fs::path copy = fs::absolute(options.dataFolder) / "assets";
    // Nothing here allows overwriting, so the copy throws if the data folder already holds these
    // files.
    fs::copy(original, copy, fs::copy_options::recursive);
    writeCatalogue(original / kCatalogue, copy / kCatalogue, songs);
    return copy;
}

TableView& openSongList(drive::Driver& driver) {
    director().handleEvent([] {
        SignInManager::getInstance()->signIn();
        director().replaceScene(MainScene::createScene());
    });
    for (Node* node : driver.visibleNodes()) {
        if (auto* list = dynamic_cast<TableView*>(node)) return *list;
    }
    giveUp("the home scene shows no list");
}

void dragDownward(FrameTimer& timer) {
    Vec2 finger{windowSize().width / 2, 0.8f * windowSize().height};
    input().touchDown(0, finger);
    for (int frame = 0; frame < kFramesPerDrag; ++frame) {
        finger.y -= kPointsPerFrame;
        // Only the move and the tick count as logic; the drawing follows inside `finishFrame`.
        timer.finishFrame(millisecondsFor([&] {
            input().touchMove(0, finger);
            director().tick();
        }));
    }
    input().touchUp(0, finger);
}

}  // namespace

Readings probeList(drive::Options options, int songs) {
    options.assetsFolder = assetsWithSongs(options, songs);
    const auto driver = launchDriven(options);
    if (SongDataManager::shared()->getSongCount() != songs) giveUp("songs are missing");

    // From the far end, where whatever walks the rows before the visible ones costs the most.
    TableView& list = openSongList(*driver);
    list.setContentOffset({});
    FrameTimer timer;
    for (int drag = 0; drag < kDrags; ++drag) dragDownward(timer);
    const float dragged = kDrags * kFramesPerDrag * kPointsPerFrame;
    // The offset falls below zero as the list is dragged down, hence the sign. Ten drags of 20
    // frames at 45 points make 9000, of which at least 4500 must arrive.
    if (-list.contentOffset().y < dragged / 2) giveUp("the list does not follow the finger");
    return timer.readings();
}

}  // namespace bench
