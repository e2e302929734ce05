// VELMORA: the real program in a desktop window, with music.
#include "app/command_line.h"
#include "platform/qt/artwork.h"
#include "platform/qt/event_order.h"
#include "platform/qt/fluid_music.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"
#include "platform/qt/runtime_folder.h"
#include "record/recorded_session.h"
#include "shell/app.h"

#include <QApplication>
#include <QFile>

#include <fstream>
#include <iostream>
#include <optional>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    velmora::CommandLine line = velmora::readCommandLine(arguments);
    if (line.exitStatus) return *line.exitStatus;

    std::optional<velmora::RuntimeFolderForStart> runtimeFolder(std::in_place);
    QApplication qapp(argc, argv);
    runtimeFolder.reset();
    QApplication::setApplicationName("VELMORA");
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(VELMORA_APP_ID);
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
    if (line.recordFile) {
        const QByteArray file = QFile::encodeName(*line.recordFile);
        recording.open(file.toStdString(), std::ios::trunc);
        if (!recording) {
            std::cerr << "velmora: cannot write " << file.toStdString() << "\n";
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
