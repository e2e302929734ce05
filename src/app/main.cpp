// VELMORA: the real program in a desktop window, with music.
#include "platform/qt/artwork.h"
#include "platform/qt/fluid_music.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"
#include "platform/qt/runtime_folder.h"
#include "shell/app.h"

#include <QApplication>

#include <optional>

int main(int argc, char** argv) {
    std::optional<velmora::RuntimeFolderForStart> runtimeFolder(std::in_place);
    QApplication qapp(argc, argv);
    runtimeFolder.reset();
    QApplication::setApplicationName("VELMORA");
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
