// How long the real window takes to show a new log line once the log holds
// its full 5,000 lines. Every line differs from the last, as in a real run, so
// the box has something new to show each time.
#include "backends/qt/view/form_window.h"
#include "log/event_log.h"
#include "tools/scenario/session.h"
#include "windows/form1.h"
#include "windows/form1/panels.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace velmora {
namespace {

void BM_LogLineInTheRealWindow(benchmark::State& state) {
    Session s{StartOptions{}};
    std::unique_ptr<FormWindow> window;
    s.app.onFormCreated = [&](Form& f) { window = std::make_unique<FormWindow>(s.app, f); };
    s.app.start();
    int n = 0;
    auto line = [&] { return ">ゲーム画面にフォーカスを与えました。 " + std::to_string(++n); };
    for (int i = 0; i < kLogLinesKept; ++i) LogLine(s.app, line());
    QCoreApplication::processEvents();
    for (auto _ : state) {
        LogLine(s.app, line());
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_LogLineInTheRealWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    // Off screen unless told otherwise: under Xvfb, QT_QPA_PLATFORM=xcb measures the real window system's painting.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
