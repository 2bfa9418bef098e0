/*
 * Checks when timers, posted work, notifications and paced ticks take effect, and what happens if
 * a callback changes the list it is called from. Most tests move the shared director on with
 * test::tick or test::wait at sixty ticks a second and compare the ticks or the order in which
 * callbacks ran. The TickPacer tests pass in made-up clock times instead, so they do not depend on
 * real time.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/app/NotificationCenter.h"
#include "engine/app/TickPacer.h"
#include "tests/support/Ticks.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Only its address counts: together with a name it identifies a timer.
const int kOwner = 0;

TEST(Scheduler, FiresOnTheTicksThatItsTimingGives) {
    // Repeats come on top of the first firing, so two repeats give three. An interval of 0.01 s is
    // due at 0.01, then 0.02 and 0.03, then 0.04 and 0.05, hence ticks 1, 2, 2, 3, 3. A delay
    // replaces the first interval: 0.5 s is tick 30, and 0.05 s later is tick 33.
    const std::pair<Timing, std::vector<int>> cases[] = {
        {{.interval = 0.1f, .repeats = 2}, {6, 12, 18}},
        {{.interval = 0, .repeats = 1}, {1, 2}},
        {{.interval = 0.01f, .repeats = 4}, {1, 2, 2, 3, 3}},
        {{.interval = 0.05f, .repeats = 1, .delay = 0.5f}, {30, 33}},
        {{.interval = 0.4f}, {24, 48}}};
    for (const auto& [timing, expected] : cases) {
        std::vector<int> fired;
        const auto start = director().tickCount();
        scheduler().schedule(&kOwner, "timer", timing,
                             [&](float) { fired.push_back(director().tickCount() - start); });
        test::wait(1);
        scheduler().unscheduleAll(&kOwner);
        EXPECT_THAT(fired, ElementsAreArray(expected));
    }
}

TEST(Scheduler, SchedulingAgainKeepsOneTimerInItsPlace) {
    std::string fired;
    scheduler().scheduleOnce(&kOwner, "once", 0.1f, [&] { fired += 'a'; });
    test::tick(3);
    scheduler().scheduleOnce(&kOwner, "once", 0.1f, [&] {
        fired += 'b';
        scheduler().scheduleOnce(&kOwner, "once", 0, [&] { fired += 'c'; });
    });
    test::tick(3);
    // The replacement kept the three ticks already waited; starting afresh, it would fire at tick
    // 9. The timer that b schedules under the same name has to survive the end of b's own.
    EXPECT_EQ(fired, "b");
    test::wait(1);
    EXPECT_EQ(fired, "bc");
}

TEST(Scheduler, AStepMayEndOrReplaceItself) {
    std::string fired;
    // Replacing the timer must not destroy the function that is still running: it reads mark
    // afterwards, a string long enough to live on the heap. Many firings are due in a tick, yet b
    // runs once because it unschedules itself first.
    scheduler().schedule(&kOwner, "step", {0.001f}, [&, mark = std::string(50, 'a')](float) {
        scheduler().schedule(&kOwner, "step", {0.001f}, [&](float) {
            scheduler().unschedule(&kOwner, "step");
            fired += 'b';
        });
        fired += mark.back();
    });
    test::tick(3);
    EXPECT_EQ(fired, "ab");
}

TEST(WorkQueue, RunsEveryThreadsWorkInOrderAndNewWorkOnTheNextTick) {
    std::vector<int> next(4);
    std::vector<std::jthread> threads;
    threads.reserve(std::size(next));
    for (int& expected : next) {
        // The job is made on this thread, before the new one starts, and lives as long as the
        // thread's function. The posted checks run in the tick, so expected is not touched by two
        // threads.
        threads.emplace_back([&expected, job = BackgroundJob()] {
            for (int i = 0; i < 500; ++i) post([&expected, i] { EXPECT_EQ(expected++, i); });
        });
    }
    bool nested = false;
    post([&] { post([&] { nested = true; }); });
    test::tick();
    EXPECT_THAT(next, testing::Each(500));
    EXPECT_FALSE(nested);
    test::tick();
    EXPECT_TRUE(nested);
}

TEST(Notifications, ReachThoseWhoStillObserveAndNoNewcomer) {
    const int owners[4] = {};
    std::vector<int> heard;
    const auto hear = [&](int who) { return [&, who](Object*) { heard.push_back(who); }; };
    notifications().observe(&owners[0], "news", [&](Object*) {
        notifications().removeObservers(&owners[0]);
        notifications().removeObserver(&owners[1], "news");
        notifications().observe(&owners[3], "news", hear(3));
        heard.push_back(0);
    });
    // Observing twice with the same owner and name counts once. The first post reaches 0, which
    // removes itself and 1 and adds 3, and then 2; the newcomer 3 waits for the second post, which
    // reaches 2 and 3.
    for (const int who : {1, 2, 2}) notifications().observe(&owners[who], "news", hear(who));
    notifications().post("news");
    notifications().post("other");
    notifications().post("news");
    EXPECT_THAT(heard, ElementsAre(0, 2, 2, 3));
}

TEST(TickPacer, KeepsSixtyTicksASecondAtAnyRefreshRate) {
    for (const int hertz : {30, 60, 75, 144}) {
        TickPacer pacer(1.0f / 60);
        const auto start = TickPacer::Clock::time_point(1h);
        pacer.takeDueTicks(start);
        int ticks = 0;
        for (int frame = 1; frame <= 60 * hertz; ++frame) {
            const auto jitter = frame % 3 * 1ms;
            // Each time is worked out from the start, so rounding does not add up; the jitter of 0
            // to 2 ms must not cost or add ticks either.
            ticks += pacer.takeDueTicks(start + frame * 1'000'000'000ns / hertz + jitter);
        }
        EXPECT_NEAR(ticks, 3600, 1) << hertz;
    }
}

TEST(TickPacer, CatchesUpAfterASlowFrameButNotAfterAStall) {
    TickPacer pacer(1.0f / 60);
    const auto start = TickPacer::Clock::time_point(1h);
    EXPECT_EQ(pacer.takeDueTicks(start), 1);
    // 70 ms hold four whole ticks of 16.7 ms. The two-second gap below would hold over a hundred,
    // but yields one.
    EXPECT_EQ(pacer.takeDueTicks(start + 70ms), 4);
    EXPECT_EQ(pacer.takeDueTicks(start + 2s), 1);
    EXPECT_EQ(pacer.takeDueTicks(pacer.nextTick() - 1us), 0);
    EXPECT_EQ(pacer.takeDueTicks(pacer.nextTick()), 1);
}

TEST(Scheduler, ATimerOfEveryTickThatIsSlowedDownFiresNoBurst) {
    int runs = 0;
    scheduler().schedule(&kOwner, "step", {}, [](float) {});
    test::wait(10);
    scheduler().schedule(&kOwner, "step", {0.5f}, [&](float) { ++runs; });
    test::wait(0.75f);
    // The ten seconds before would be worth twenty firings at the new interval.
    EXPECT_EQ(runs, 2);
}

TEST(Director, NothingRunsWhileTheLoopIsStopped) {
    int runs = 0;
    post([&] { ++runs; });
    scheduler().scheduleOnce(&kOwner, "once", 0.1f, [&] { ++runs; });
    director().stopAnimation();
    test::wait(1);
    EXPECT_EQ(runs, 0);
    director().startAnimation();
    test::tick(5);
    // Only the posted work has run: 0.1 s are six ticks, and the second spent stopped does not
    // count towards them.
    EXPECT_EQ(runs, 1);
    test::tick();
    EXPECT_EQ(runs, 2);
}

}  // namespace
