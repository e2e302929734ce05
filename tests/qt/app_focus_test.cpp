// The application's focus as the game hears of it: another application's
// activation, not a move between two of our own windows.
#include "backends/qt/app_focus.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

void runFor(int ms) {
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(AppFocus, AMomentaryLossBetweenOurOwnWindowsIsNoneAndALastingOneIsTold) {
    AppFocus focus(100);
    std::string heard;
    focus.onLost = [&heard] { heard += "lost "; };
    focus.onGained = [&heard] { heard += "gained "; };

    focus.changed(true);  // the first activation
    focus.changed(false);
    runFor(20);
    focus.changed(true);  // the decoy or a box took the keyboard: still ours
    runFor(200);
    EXPECT_EQ(heard, "gained ");

    focus.changed(false);  // another application
    runFor(200);
    EXPECT_EQ(heard, "gained lost ");
    focus.changed(true);
    EXPECT_EQ(heard, "gained lost gained ");
}

}  // namespace
}  // namespace velmora
