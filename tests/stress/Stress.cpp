/*
 * Runs seeded rounds of the whole game, each in a fresh data folder, and ends a run that hangs.
 * chooseCircumstances() settles the options and the package that startGame() then uses, so it has
 * to come first. The fixture outlives a round, so what one round sets has to be set again by the
 * next.
 */
#include "tests/stress/Stress.h"

#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "challenge/DailyManager.h"
#include "core/SqlManager.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace stress {
namespace {

constexpr const char* kVariable = "VELQUORANDIS_STRESS";

constexpr Size kWindows[] = {{180, 320}, {180, 400}, {240, 320}};
constexpr const char* kLocales[] = {"en", "en", "en", "de", "ru", "ar", "fa", "hi", "zh", "ko"};

}  // namespace

bool isLong() {
    return std::getenv(kVariable) != nullptr;
}

void fail(const std::string& reason) {
    ADD_FAILURE() << reason;
    // _exit() skips destructors and the usual flushing of stdio, so a message that is still
    // buffered would be lost.
    std::fflush(nullptr);
    _exit(EXIT_FAILURE);
}

void expectProgress() {
    const itimerval minute{.it_value = {.tv_sec = 60}};
    // Each call restarts both timers. When one runs out, it sends SIGPROF or SIGALRM, which end
    // the process by default.
    setitimer(ITIMER_PROF, &minute, nullptr);
    // A deadlock takes no processor time.
    alarm(240);
}

int Stress::forEachRound(int few, int many, const std::function<void(Dice&)>& round) {
    int shard = 1, shards = 1, played = 0;
    if (isLong() && (std::sscanf(std::getenv(kVariable), "%d/%d", &shard, &shards) != 2 ||
                     shard < 1 || shard > shards)) {
        fail(format("%s must name a shard, such as 1/1 or 2/3", kVariable));
    }
    // With 2/3 and many = 10 this plays seeds 2, 5 and 8. The trace for seed 5 reads 5/10, which
    // plays that round alone, as the next seed would be 15.
    for (int seed = shard; seed <= (isLong() ? many : few) && !HasFailure(); seed += shards) {
        SCOPED_TRACE(format("to repeat this round: %s=%d/%d", kVariable, seed, many));
        files::removeFolder(folder.path());
        options.dataFolder = folder.path("data/");
        files::createFolder(options.dataFolder);
        Dice dice(seed);
        round(dice);
        ++played;
    }
    return played;
}

void Stress::chooseCircumstances(Dice& dice) {
    options.seed = dice.seed();
    options.size = dice.pick(kWindows);
    options.checkJni = dice.percent(20);
    setNow(format("2024-%02d-10T23:58:00", dice.between(1, 12)));
    // At most 14 days after the tenth is the 24th, so the month drawn above stays the same.
    options.now += dice.between(10, 14) * 24 * 60 * 60;

    desktop::Properties& properties = options.properties = desktop::Options::defaultProperties();
    for (const char* key :
         {"ads.rewarded", "ads.fullscreen", "ads.banner", "ads.open", "consent"}) {
        properties[key] = dice.percent(80) ? "on" : "off";
    }
    properties["locale"] = dice.pick(kLocales);
    properties["notch"] = dice.percent(30) ? "80" : "0";
    if (dice.percent(10)) properties["remote.EventConfig"] = "";
    package = files::read(test::buildFolder() + "sample-event/" + kPackage + ".zip");
    if (dice.percent(50)) package.reset();
}

void Stress::beWealthy(Dice& dice) {
    beReturningPlayer(dice.between(100, 3000));
    const int badges = dice.between(200, 1200);
    editSave([badges] {
        SqlManager::createEventRecordTable();
        SqlManager::insertEventRecord({.EventId = 1, .BadgeNum = badges});
        for (int day = 0; day < 20; ++day) DailyManager::getInstance()->finishItem(day);
    });
}

void Stress::startGame() {
    expectProgress();
    // The host has to be up and its address among the options before the game starts.
    if (package) {
        m_contentHost.emplace().serve(format("/%s.zip", kPackage), {*package});
        options.properties["content_host"] = m_contentHost->url();
    }
    Journey::startGame();
}

}  // namespace stress
