/*
 * Moves the title menu's cursor with Up and Down and runs the marked entry on Enter. menuCursor
 * counts the entries from 1 to 6 and wraps round at both ends, and the cases in runEntry have to
 * stay in the order in which pointAtEntry marks them.
 */
#include "game/keyboard.h"

#include "dialogs/settings.h"
#include "dialogs/version.h"
#include "game/game.h"
#include "machines/machine_select.h"
#include "platform/key_codes.h"
#include "scoreboard/scoreboard.h"
#include "shell/app.h"
#include "shell/exit.h"
#include "shell/form1.h"
#include "shell/form1/title.h"
#include "shell/title.h"


namespace velmora {

namespace {

using namespace keys;
constexpr int kEntries = 6;

void showEntry(Form1& f) {
    // A cursor outside 1 to 6 marks nothing, and runEntry has no case for it either.
    if (f.menuCursor < 1 || f.menuCursor > kEntries) return;
    pointAtEntry(f, f.menuCursor);
    f.title.Image19.setVisible(true);
}

void runEntry(App& app) {
    Form1& f = app.form1();
    switch (f.menuCursor) {
        case 1:
            RUN(app);
            break;
        case 2:
            OpenScoreBoard(app);
            break;
        case 3:
            Select1(app);
            break;
        case 4:
            OpenSettings(app);
            break;
        case 5:
            OpenVersion(app);
            break;
        case 6:
            EndSB(app);
            break;
    }
}

}  // namespace

void titleMenuKey(App& app, int keyCode) {
    Form1& f = app.form1();
    switch (keyCode) {
        case kDown:
            // From 6 the cursor goes to 0 first, so the increment lands on 1.
            if (f.menuCursor == kEntries) f.menuCursor = 0;
            ++f.menuCursor;
            showEntry(f);
            break;
        case kUp:
            --f.menuCursor;
            // Up from 1, or from 0 when no entry is marked yet, lands on 6.
            if (f.menuCursor <= 0) f.menuCursor = kEntries;
            showEntry(f);
            break;
        case kEnter:
            runEntry(app);
            break;
    }
}

}  // namespace velmora
