#include "app/program.h"

#include "backends/qt/desktop/runtime_folder.h"
#include "backends/qt/desktop/session_bus.h"
#include "backends/qt/desktop/window_system_start.h"
#include "backends/qt/services/game_time_input.h"
#include "backends/qt/services/qt_services.h"
#include "backends/qt/services/qt_view.h"
#include "backends/qt/sound/fluid_music.h"
#include "backends/qt/sound/late_music.h"
#include "backends/qt/view/artwork.h"
#include "backends/qt/view/font_and_icon_warm_up.h"
#include "context/app.h"
#include "record/recorded_session.h"
#include "record/recording_file.h"
#include "wiring/wiring.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>

#include <iostream>
#include <optional>

namespace velmora {

namespace {
// How long the session bus has to answer a first call: a bus that runs answers in a few milliseconds.
constexpr int kBusAnswerMs = 2000;
}  // namespace

int runProgram(int& argc, char** argv, const CommandLine& line, const std::function<void(App&)>& beforeLoad) {
    // A name whose folder would refuse it is refused before the window system, which may be missing.
    if (line.recordFile)
        if (const auto why = RecordingFile::refusal(*line.recordFile)) {
            std::cerr << "velmora: cannot record to " << *line.recordFile << ": " << *why << "\n";
            return 2;
        }
    // The menu bar belongs in the window, where the game's layout has room for it.
    // Asking the desktop for a global one would also wait on its session bus
    // before the first box.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The game paints small parts of its window many times a second. Handed over in shared
    // memory, each frame would first wait for the X server to have read the last one, a round
    // trip per frame; sent along with the drawing requests, neither side waits, and the
    // program and the server both spend less. A choice of the user's own stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // Without a session bus, libdbus (which SDL and Qt load) would start one of its own through
    // dbus-launch: a forked child of a threaded process, a daemon left behind and files in the home
    // folder. No bus is then no bus. Set before any thread can read the environment.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        !QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus").exists())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    else if (const auto silent = silentSessionBus(kBusAnswerMs)) {
        std::cerr << "velmora: the session bus at " << *silent << " did not answer within " << kBusAnswerMs / 1000
                  << " s; the game starts without it\n";
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    std::optional<RuntimeFolderForStart> runtimeFolder(std::in_place);
    std::optional<WindowSystemStart> windowSystem(std::in_place);
    QApplication qapp(argc, argv);
    windowSystem.reset();
    runtimeFolder.reset();
    WarmUp warmUp;
    ArtworkAhead artworkAhead;
    QApplication::setApplicationName("VELMORA");
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(VELMORA_APP_ID);
    initArtwork();
    qapp.setWindowIcon(windowIcon());

    QtScheduler scheduler;
    QtClock clock(scheduler);
    QtRandom random;
    QtBoxes boxes(scheduler);
    QtSystem system;
    LateMusic music([] { return std::make_unique<FluidMusic>(); });
    Services real{scheduler, clock, random, boxes, system, music};

    std::unique_ptr<RecordingFile> recording;
    std::optional<RecordedSession> recorded;
    if (line.recordFile) {
        const std::string& name = *line.recordFile;
        std::string why;
        if (system.anotherCopyRunning()) {
            // That copy may be writing this very file; this one only shows that it is refused.
            std::cerr << "velmora: another copy is running; nothing is recorded and " << name << " is left as it is\n";
        } else if (!(recording = RecordingFile::create(name, why))) {
            std::cerr << "velmora: cannot record to " << name << ": " << why << "\n";
            return 2;
        } else {
            recorded.emplace(recording->stream(), real, [&scheduler] { return scheduler.nowMs(); });
            recorded->recorder().onWriteFailed = [name] {
                std::cerr << "velmora: cannot write the recording to " << name << "; the game plays on without it\n";
            };
        }
    }

    App app(recorded ? recorded->services() : real, eventHandlers());
    system.onEnd = [&scheduler] { scheduler.stopAll(); };
    QtView view(app);
    if (recorded) recorded->recorder().attach(app, clock.now());
    GameTimeInput order(app, scheduler, recorded ? &recorded->recorder() : nullptr);
    if (beforeLoad) beforeLoad(app);
    order.load();
    if (!app.ended()) QApplication::exec();
    // What Qt made of text the player selected, copied or dragged in a text box goes while Qt is all
    // there: the data it deletes later (a drag's, a selection's the window system does not keep), and
    // the selection the program still offers, which no clipboard manager keeps after it either. A copy
    // stays on the clipboard, where a clipboard manager may take it over as the program ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (QGuiApplication::clipboard()->ownsSelection()) QGuiApplication::clipboard()->clear(QClipboard::Selection);
    if (recorded) recorded->recorder().finish();
    return recorded && recorded->recorder().writeFailed() ? 1 : 0;
}

}  // namespace velmora
