// How fast the event log takes a new line once it holds its full 5,000 lines,
// and how fast virtual time runs a minute of play.
#include "cockpit/fuel_text.h"
#include "game/game.h"
#include "log/event_log.h"
#include "platform/value.h"
#include "tools/scenario/session.h"
#include "windows/form1.h"
#include "windows/form1/panels.h"
#include "windows/form1/radar.h"
#include "windows/form1/strip.h"
#include "windows/form1/timers.h"

#include <benchmark/benchmark.h>

#include <string>

namespace velmora {
namespace {

// Every line differs from the last, as lines of a real run do.
void BM_LogLineOnAFullLog(benchmark::State& state) {
    Session s(StartOptions{});
    s.app.start();
    int n = 0;
    for (int i = 0; i < kLogLinesKept; ++i) LogLine(s.app, ">line " + std::to_string(++n));
    for (auto _ : state) LogLine(s.app, ">line " + std::to_string(++n));
    state.counters["bytes"] = double(eventLog(s.app.form1()).Text().size());
}
BENCHMARK(BM_LogLineOnAFullLog);

// A minute of play as a player plays it: the ship runs to and fro firing,
// the enemies are dealt, the clock burns the fuel, and on a level with attack
// pressure the threat rises to Attacks. The fuel is topped up as hits and
// items would, so the game never ends.
void BM_VirtualMinuteOfTimers(benchmark::State& state) {
    Session s(StartOptions{});
    s.app.start();
    s.scheduler.advance(14000);  // the intro and the loading
    Form1& f = s.app.form1();
    RUN(s.app);
    f.strip.Label12.setCaption("60000");
    f.nextLevelScore = 70000;
    const double startScore = strictNumber(f.strip.Label12.Caption());
    int step = 0;
    int attacks = 0;
    bool attacking = false;
    for (auto _ : state) {
        for (int ms = 0; ms < 60000; ms += 100) {
            s.app.keyDown(++step % 20 < 10 ? 37 : 39);
            s.app.keyDown(32);
            s.scheduler.advance(100);
            if (fuelValue(f) < 50) setFuel(f, 100);
            if (f.radar.Label34.Visible() && !attacking) ++attacks;
            attacking = f.radar.Label34.Visible();
        }
    }
    // Per virtual minute.
    state.counters["points"] =
        benchmark::Counter(strictNumber(f.strip.Label12.Caption()) - startScore, benchmark::Counter::kAvgIterations);
    state.counters["attacks"] = benchmark::Counter(attacks, benchmark::Counter::kAvgIterations);
    state.counters["in_play"] = f.menuMode == 0 && f.timers.Timer1.Enabled();
}
BENCHMARK(BM_VirtualMinuteOfTimers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
