// How fast the event log takes a new line once it holds its full 5,000 lines,
// and how fast virtual time runs the game's timers.
#include "shell/event_log.h"
#include "shell/form1.h"
#include "tools/scenario/session.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

void BM_LogLineOnAFullLog(benchmark::State& state) {
    Session s(StartOptions{});
    s.app.start();
    for (int i = 0; i < kLogLinesKept; ++i) LogLine(s.app, ">ゲーム画面にフォーカスを与えました。");
    for (auto _ : state) LogLine(s.app, ">ゲーム画面にフォーカスを与えました。");
    state.counters["bytes"] = double(s.app.form1().Text1.Text().size());
}
BENCHMARK(BM_LogLineOnAFullLog);

void BM_VirtualMinuteOfTimers(benchmark::State& state) {
    Session s(StartOptions{});
    s.app.start();
    Form1& f = s.app.form1();
    for (Timer* t : {&f.Timer1, &f.Timer2, &f.Timer6, &f.Timer7, &f.Timer11}) t->setEnabled(true);
    for (auto _ : state) s.scheduler.advance(60000);
}
BENCHMARK(BM_VirtualMinuteOfTimers);

}  // namespace
}  // namespace velmora
