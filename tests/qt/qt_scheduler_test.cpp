// The real scheduler follows the game's schedule: the same ticks in the same
// order as virtual time, none dropped when the event loop falls behind, none
// made up for a time the process did not run, and a clock that reads game time
// and the stalls that game time skips.
#include "backends/qt/services/qt_services.h"
#include "backends/virtual/virtual_scheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Timers of one instant and of different periods, and one handler that holds the loop up.
template <class S>
std::vector<std::string> ticksOf(S& scheduler, const std::function<void(std::int64_t)>& runFor) {
    std::vector<std::string> ticks;
    Timer fade(scheduler, "Timer4", 60), pulse(scheduler, "Timer8", 400), slow(scheduler, "Timer2", 1000);
    for (Timer* t : {&fade, &pulse, &slow})
        t->onTick = [&ticks, &scheduler, t] {
            ticks.push_back(t->name() + "@" + std::to_string(scheduler.nowMs()));
            if (t->name() == "Timer2") QThread::msleep(150);  // a slow handler: the others fall behind
        };
    pulse.setEnabled(true);
    fade.setEnabled(true);
    slow.setEnabled(true);
    runFor(2100);
    return ticks;
}

TEST(QtScheduler, DeliversTheVirtualSchedulesTicksInItsOrderWithoutDroppingAny) {
    VirtualScheduler virtualScheduler;
    auto expected = ticksOf(virtualScheduler, [&](std::int64_t ms) { virtualScheduler.advance(ms); });

    QtScheduler real;
    auto actual = ticksOf(real, [&](std::int64_t ms) {
        QElapsedTimer wall;
        wall.start();
        while (wall.elapsed() < ms + 300 && real.nowMs() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    });
    // The real run may have gone a little past the end.
    ASSERT_GE(actual.size(), expected.size());
    actual.resize(expected.size());
    EXPECT_EQ(actual, expected);
}

TEST(QtScheduler, TheShotsTenMillisecondStepsComeTwoToAWake) {
    QtScheduler scheduler;
    QElapsedTimer wall;
    std::vector<std::int64_t> deliveredAt;
    Timer shot(scheduler, "Timer6", 10);
    shot.onTick = [&] { deliveredAt.push_back(wall.elapsed()); };
    wall.start();
    shot.setEnabled(true);
    while (scheduler.nowMs() < 1000 && wall.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_GE(deliveredAt.size(), 100u);
    // Ticks of one wake are delivered within a millisecond; a machine that falls behind only
    // puts more of them into a wake.
    int wakes = 1;
    for (std::size_t i = 1; i < deliveredAt.size(); ++i) wakes += deliveredAt[i] - deliveredAt[i - 1] >= 3;
    EXPECT_LE(wakes, 55) << "of " << deliveredAt.size() << " ticks";
}

TEST(QtScheduler, AProcessThatDidNotRunForSecondsGoesOnFromWhereItStood) {
    QtScheduler scheduler;
    int ticks = 0;
    Timer clock(scheduler, "Timer2", 100);
    clock.onTick = [&ticks] { ++ticks; };
    clock.setEnabled(true);
    QThread::msleep(3000);  // as a stopped process: not one tick ran
    QTest::qWait(250);
    // Not the thirty ticks of the stop at once: the first tick now, then the schedule's own pace.
    EXPECT_LE(ticks, 10);
    EXPECT_GE(ticks, 1);
    EXPECT_LT(scheduler.nowMs(), 1500);
}

TEST(QtScheduler, TheTimeOfDayKeepsTheStallThatGameTimeSkips) {
    QtScheduler scheduler;
    QtClock clock(scheduler);
    std::vector<std::int64_t> stalls;
    scheduler.onStall = [&stalls](std::int64_t ms) { stalls.push_back(ms); };
    Timer tick(scheduler, "Timer2", 100);
    tick.setEnabled(true);
    const DateTime start = clock.now();
    QElapsedTimer wall;
    wall.start();
    QThread::msleep(3000);  // as a stopped process
    QTest::qWait(250);
    scheduler.catchUp();
    // Game time went on from where it stood; the time of day is the wall clock's.
    EXPECT_LT(scheduler.nowMs(), 1500);
    ASSERT_EQ(stalls.size(), 1u);
    EXPECT_GE(stalls[0], 1500);
    EXPECT_EQ(scheduler.stalledMs(), stalls[0]);
    EXPECT_NEAR(double(clock.now().ms - start.ms), double(wall.elapsed()), 150.0);
}

TEST(QtScheduler, TheClockReadsGameTimeAndCatchesUpBeforeAnInput) {
    QtScheduler scheduler;
    QtClock clock(scheduler);
    const DateTime start = clock.now();
    QThread::msleep(120);
    EXPECT_EQ(clock.now().ms, start.ms);  // nothing was delivered yet
    scheduler.catchUp();
    EXPECT_GE(clock.now().ms - start.ms, 120);
    EXPECT_EQ(clock.now().ms - start.ms, scheduler.nowMs());
}

}  // namespace
}  // namespace velmora
