// The screen saver's inhibition, asked of a stand-in for the desktop's
// org.freedesktop.ScreenSaver service on a session bus of the test's own
// (dbus-run-session): asked once, released with the service's cookie, also
// when no longer wanted before the answer came; nothing without the service;
// and asked while a game runs that the pad plays, released at its pause.
#include "../qt/pad_game.h"
#include "backends/qt/desktop/screen_saver.h"
#include "windows/form1.h"

#include <QApplication>
#include <QDBusConnection>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    std::string heard;
public slots:
    uint Inhibit(const QString&, const QString&) {
        heard += "inhibit ";
        return 42;
    }
    void UnInhibit(uint cookie) { heard += "release " + std::to_string(cookie) + " "; }
};

namespace {

struct Served {
    FakeScreenSaver service;
    void serve() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        ASSERT_TRUE(bus.isConnected()) << "no session bus: run under dbus-run-session";
        ASSERT_TRUE(bus.registerService("org.freedesktop.ScreenSaver"));
        ASSERT_TRUE(bus.registerObject("/org/freedesktop/ScreenSaver", &service, QDBusConnection::ExportAllSlots));
    }
    bool heardWithin(const std::string& what) {
        return QTest::qWaitFor([&] { return service.heard == what; }, 5000);
    }
    ~Served() {
        QDBusConnection::sessionBus().unregisterObject("/org/freedesktop/ScreenSaver");
        QDBusConnection::sessionBus().unregisterService("org.freedesktop.ScreenSaver");
    }
};

struct ScreenSaverTest : ::testing::Test, Served {};

TEST_F(ScreenSaverTest, AnInhibitionIsAskedOnceAndReleasedWithItsCookie) {
    serve();
    {
        ScreenSaverInhibit inhibit;
        inhibit.setWanted(true);
        inhibit.setWanted(true);
        EXPECT_TRUE(heardWithin("inhibit ")) << service.heard;
        inhibit.setWanted(false);
        EXPECT_TRUE(heardWithin("inhibit release 42 ")) << service.heard;
        inhibit.setWanted(true);
        EXPECT_TRUE(heardWithin("inhibit release 42 inhibit ")) << service.heard;
        QTest::qWait(200);  // its answer back
    }
    // Gone with the program's end.
    EXPECT_TRUE(heardWithin("inhibit release 42 inhibit release 42 ")) << service.heard;
}

TEST_F(ScreenSaverTest, AnInhibitionNoLongerWantedBeforeItsAnswerIsReleasedOnceItComes) {
    serve();
    ScreenSaverInhibit inhibit;
    inhibit.setWanted(true);
    inhibit.setWanted(false);
    EXPECT_TRUE(heardWithin("inhibit release 42 ")) << service.heard;
}

TEST_F(ScreenSaverTest, WithoutTheServiceNothingIsAskedOrWaitedFor) {
    ScreenSaverInhibit inhibit;
    inhibit.setWanted(true);
    QTest::qWait(200);
    inhibit.setWanted(false);
    QTest::qWait(200);
    EXPECT_EQ(service.heard, "");
}

// The desktop does not count the pad as the player's presence: while it plays a game, the program
// keeps the screen saver away, and lets it be once the game pauses.
struct PadScreenSaver : PadGame, Served {};

TEST_F(PadScreenSaver, APadPlayingAGameKeepsTheScreenSaverAwayUntilThePause) {
    serve();
    VirtualPad attached;
    pad = &attached;
    ASSERT_TRUE(QTest::qWaitFor([&] { return SDL_GameControllerFromInstanceID(attached.instance()) != nullptr; }));
    auto tap = [this](SDL_GameControllerButton b) {
        pressed(b, true);
        pressed(b, false);
    };
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    QTest::qWait(300);
    EXPECT_EQ(service.heard, "") << "asked on the title, where no game runs";
    tap(SDL_CONTROLLER_BUTTON_START);  // the game
    ASSERT_EQ(app.form1().menuMode, 0);
    scheduler.advance(3000);
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(heardWithin("inhibit ")) << service.heard;
    tap(SDL_CONTROLLER_BUTTON_START);  // the pause
    EXPECT_TRUE(heardWithin("inhibit release 42 ")) << service.heard;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "screen_saver_test.moc"
