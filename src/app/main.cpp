// VELMORA: the real program in a desktop window, with music.
#include "app/command_line.h"
#include "platform/qt/artwork.h"
#include "platform/qt/fluid_music.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"
#include "shell/app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    velmora::CommandLine line = velmora::readCommandLine(arguments);
    if (line.exitStatus) return *line.exitStatus;

    QApplication qapp(argc, argv);
    QApplication::setApplicationName("VELMORA");
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(VELMORA_APP_ID);
    velmora::initArtwork();
    qapp.setWindowIcon(velmora::windowIcon());

    velmora::QtScheduler scheduler;
    velmora::QtClock clock;
    velmora::QtRandom random;
    velmora::QtBoxes boxes;
    velmora::QtSystem system;
    velmora::FluidMusic music;
    velmora::Services services{scheduler, clock, random, boxes, system, music};

    velmora::App app(services);
    system.onEnd = [&scheduler] { scheduler.stopAll(); };
    velmora::QtView view(app);
    app.start();
    if (app.ended()) return 0;
    return QApplication::exec();
}
