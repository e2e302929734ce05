// The application's focus as the game hears of it: another application's
// activation, not a move between two of our own windows.
#include "backends/qt/app_focus.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace velmora
