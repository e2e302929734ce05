// VELMORA: the real program in a desktop window, with music.
#include "platform/qt/artwork.h"
#include "platform/qt/event_order.h"
#include "platform/qt/fluid_music.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"
#include "record/recorded_session.h"
#include "shell/app.h"

#include <QApplication>

#include <fstream>
#include <iostream>
#include <optional>

namespace {
// "--record FILE": the session is also written to FILE as a scenario for velmora-scenario.
std::optional<QString> recordFile(const QStringList& args) {
    int i = static_cast<int>(args.indexOf("--record"));
    if (i <= 0) return std::nullopt;
    return i + 1 < args.size() ? args[i + 1] : QString();
}
}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("VELMORA");
    velmora::initArtwork();
    qapp.setWindowIcon(velmora::windowIcon());

    velmora::QtScheduler scheduler;
    velmora::QtClock clock(scheduler);
    velmora::QtRandom random;
    velmora::QtBoxes boxes(scheduler);
    velmora::QtSystem system;
    velmora::FluidMusic music;
    velmora::Services real{scheduler, clock, random, boxes, system, music};

    std::ofstream recording;
    std::optional<velmora::RecordedSession> recorded;
    if (auto file = recordFile(qapp.arguments())) {
        recording.open(file->toStdString(), std::ios::trunc);
        if (!recording) {
            std::cerr << "velmora: cannot write " << file->toStdString() << "\n";
            return 2;
        }
        recorded.emplace(recording, real, [&scheduler] { return scheduler.nowMs(); });
    }

    velmora::App app(recorded ? recorded->services() : real);
    system.onEnd = [&scheduler] { scheduler.stopAll(); };
    velmora::QtView view(app);
    if (recorded) recorded->recorder().attach(app, clock.now());
    velmora::EventOrder order(app, scheduler, recorded ? &recorded->recorder() : nullptr);
    order.load();
    if (!app.ended()) QApplication::exec();
    if (recorded) recorded->recorder().finish();
    return 0;
}
