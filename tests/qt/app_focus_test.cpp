// The application's focus as the game hears of it: another application's
// activation, not a move between two of our own windows.
#include "backends/qt/desktop/app_focus.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(AppFocus, AMomentaryLossBetweenOurOwnWindowsIsNoneAndALastingOneIsTold) {
    AppFocus focus(100);
    std::string heard;
    focus.onLost = [&heard] { heard += "lost "; };
    focus.onGained = [&heard] { heard += "gained "; };

    focus.changed(true);  // the first activation
    focus.changed(false);
    QTest::qWait(20);
    focus.changed(true);  // the decoy or a box took the keyboard: still ours
    QTest::qWait(200);
    EXPECT_EQ(heard, "gained ");

    focus.changed(false);  // another application
    QTest::qWait(200);
    EXPECT_EQ(heard, "gained lost ");
    focus.changed(true);
    EXPECT_EQ(heard, "gained lost gained ");
}

// heardWithin: polls until something was heard, for at most ms milliseconds.
bool heardWithin(const std::string& heard, int ms) {
    for (int waited = 0; heard.empty() && waited < ms; waited += 10) QTest::qWait(10);
    return !heard.empty();
}

// On a loaded machine a compositor gives the decoy (or the main window back, or a box) the
// keyboard hundreds of milliseconds after the window it replaces went: far past the settling
// time, but while our own window is on its way to the screen.
TEST(AppFocus, ALossWaitsForOneOfOurWindowsOnItsWayAndNoLongerOnceItHasArrived) {
    std::string heard;
    auto listen = [&heard](AppFocus& focus) {
        focus.onLost = [&heard] { heard += "lost "; };
        focus.onGained = [&heard] { heard += "gained "; };
    };
    {
        AppFocus focus(50, 10000);
        listen(focus);
        focus.windowShown();  // the decoy, shown as the main window hides
        focus.changed(false);
        QTest::qWait(400);
        EXPECT_EQ(heard, "") << "a loss while the decoy is on its way counted after the settling time";
        focus.changed(true);  // the decoy took the keyboard
        focus.windowActivated();
        QTest::qWait(100);
        EXPECT_EQ(heard, "");
        // Arrived, the decoy leaves later losses to the settling time: another application.
        focus.changed(false);
        EXPECT_TRUE(heardWithin(heard, 5000)) << "a loss after the window arrived still waits for it";
        EXPECT_EQ(heard, "lost ");
    }
    heard.clear();
    {
        // The loss came before the window it makes way for was shown.
        AppFocus focus(50, 10000);
        listen(focus);
        focus.changed(false);
        focus.windowShown();
        QTest::qWait(400);
        focus.changed(true);
        QTest::qWait(100);
        EXPECT_EQ(heard, "") << "a window shown during the settling time did not extend it";
    }
    heard.clear();
    {
        // A window that never gets the keyboard (another application took it meanwhile):
        // the loss counts once the arrival time has passed.
        AppFocus focus(50, 2000);
        listen(focus);
        focus.windowShown();
        focus.changed(false);
        QTest::qWait(300);
        EXPECT_EQ(heard, "");
        EXPECT_TRUE(heardWithin(heard, 10000)) << "a loss waited for a window that never came, for good";
        EXPECT_EQ(heard, "lost ");
    }
}

// What came just before the keyboard went decides whether the compositor is only handing it
// between our own windows: a settings dialog hidden by its OK button (weston gives the main
// window the keyboard most of a second later), or keeping it for a move: a title bar held down
// (mutter gives the keyboard back after the drag). Such a loss waits for the keyboard's return;
// a plain one does not, nor one after a click on the frame (its minimize button).
TEST(AppFocus, ALossWhileOurWindowsChangeHandsWaitsForTheKeyboardsReturn) {
    struct Case {
        const char* before;
        std::function<void(AppFocus&)> happen;
        bool handOver;
    };
    const std::vector<Case> cases = {
        {"a window of ours hidden", [](AppFocus& f) { f.windowHidden(); }, true},
        {"a press held on a window's frame", [](AppFocus& f) { f.framePressed(); }, true},
        {"a click on a window's frame",
         [](AppFocus& f) {
             f.framePressed();
             f.buttonReleased();
         },
         false},
        {"nothing", [](AppFocus&) {}, false},
    };
    for (const Case& c : cases) {
        AppFocus focus(50, 10000);
        std::string heard;
        focus.onLost = [&heard] { heard += "lost "; };
        focus.onGained = [&heard] { heard += "gained "; };
        c.happen(focus);
        focus.changed(false);
        QTest::qWait(400);
        if (!c.handOver) {
            EXPECT_EQ(heard, "lost ") << c.before << ": a plain loss did not count after the settling time";
            continue;
        }
        EXPECT_EQ(heard, "") << c.before << ": counted while the keyboard was on its way to one of ours";
        focus.changed(true);  // back in one of our windows
        focus.windowActivated();
        QTest::qWait(100);
        EXPECT_EQ(heard, "") << c.before;
        // Landed, the hand-over is over: a later loss is another application's.
        focus.changed(false);
        EXPECT_TRUE(heardWithin(heard, 5000)) << c.before << ": a loss after the keyboard came back still waits";
    }
}

// mutter keeps the keyboard for as long as the player drags a window by its title bar, and a
// second or two beyond: far longer than a hand-over, and still bounded.
TEST(AppFocus, ALossForAMoveWaitsLongerThanAHandOverAndNoLongerThanTheMove) {
    std::string heard;
    auto listen = [&heard](AppFocus& focus) {
        focus.onLost = [&heard] { heard += "lost "; };
        focus.onGained = [&heard] { heard += "gained "; };
    };
    struct Move {
        const char* fault;
        bool viaAnotherWindow;  // a press on the title bar of another of our windows moves the keyboard to it first
    };
    for (const Move& m : {Move{"a loss for a move counted after the hand-over time", false},
                          Move{"the keyboard's move to the pressed window ended the move", true}}) {
        heard.clear();
        AppFocus focus(50, 200, 10000);
        listen(focus);
        focus.framePressed();
        if (m.viaAnotherWindow) {
            focus.changed(false);
            focus.changed(true);
        }
        focus.changed(false);  // the move
        QTest::qWait(800);
        EXPECT_EQ(heard, "") << m.fault;
        focus.changed(true);  // dropped: mutter gives the keyboard back
        QTest::qWait(100);
        EXPECT_EQ(heard, "") << m.fault;
    }
    heard.clear();
    {
        // The keyboard went long after the press (the button is held while nothing moves): another
        // application's.
        AppFocus focus(50, 200, 10000);
        listen(focus);
        focus.framePressed();
        QTest::qWait(400);
        focus.changed(false);
        EXPECT_TRUE(heardWithin(heard, 5000)) << "a loss long after a press on the frame waited for a move";
    }
    heard.clear();
    {
        // A keyboard that never comes back is a loss after all, once the move time has passed.
        AppFocus focus(50, 200, 3000);
        listen(focus);
        focus.framePressed();
        focus.changed(false);
        QTest::qWait(600);
        EXPECT_EQ(heard, "");
        EXPECT_TRUE(heardWithin(heard, 10000)) << "a loss for a move that never ended was never told";
        EXPECT_EQ(heard, "lost ");
    }
}

// A window manager may hand the keyboard of a minimised main window to one of our dialogs: the
// application stays active, and the game is no more on the screen than if another had it.
TEST(AppFocus, AMinimisedMainWindowIsALossWhereverTheKeyboardIsAndItsReturnAGain) {
    struct Case {
        const char* what;
        std::function<void(AppFocus&)> whileMinimised;
        std::function<void(AppFocus&)> afterReturn;
        const char* heard;
    };
    const std::vector<Case> cases = {
        {"the keyboard went to one of our dialogs",
         [](AppFocus& f) {
             f.changed(false);
             f.changed(true);
         },
         [](AppFocus&) {}, "gained lost gained "},
        {"the keyboard went to another application",
         [](AppFocus& f) { f.changed(false); },
         [](AppFocus& f) { f.changed(true); }, "gained lost gained "},
    };
    for (const Case& c : cases) {
        AppFocus focus(50, 10000);
        std::string heard;
        focus.onLost = [&heard] { heard += "lost "; };
        focus.onGained = [&heard] { heard += "gained "; };
        focus.changed(true);
        focus.mainMinimised(true);
        EXPECT_EQ(heard, "gained lost ") << c.what << ": the minimised window was no loss at once";
        c.whileMinimised(focus);
        QTest::qWait(300);
        EXPECT_EQ(heard, "gained lost ") << c.what << ": told again while minimised";
        focus.mainMinimised(false);
        c.afterReturn(focus);
        QTest::qWait(300);
        EXPECT_EQ(heard, c.heard) << c.what;
    }
}

}  // namespace
}  // namespace velmora
