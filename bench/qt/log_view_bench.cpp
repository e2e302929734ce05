// How long the real window takes to show a new log line once the log holds
// its full 5,000 lines.
#include "platform/qt/form_window.h"
#include "shell/event_log.h"
#include "shell/form1.h"
#include "tools/scenario/session.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

void BM_LogLineInTheRealWindow(benchmark::State& state) {
    Session s{StartOptions{}};
    std::unique_ptr<FormWindow> window;
    s.app.onFormCreated = [&](Form& f) { window = std::make_unique<FormWindow>(s.app, f); };
    s.app.start();
    for (int i = 0; i < kLogLinesKept; ++i) LogLine(s.app, ">ゲーム画面にフォーカスを与えました。");
    for (auto _ : state) {
        LogLine(s.app, ">ゲーム画面にフォーカスを与えました。");
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_LogLineInTheRealWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
