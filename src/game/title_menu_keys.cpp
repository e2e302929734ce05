#include "game/keyboard.h"

#include "dialogs/settings.h"
#include "dialogs/version.h"
#include "game/game.h"
#include "machines/machine_select.h"
#include "scoreboard/scoreboard.h"
#include "shell/app.h"
#include "shell/exit.h"
#include "shell/form1.h"

#include <array>

namespace velmora {

namespace {

constexpr int kEnter = 13;
constexpr int kUp = 38;
constexpr int kDown = 40;
constexpr int kEntries = 6;

struct MenuEntryLook {
    double cursorTop;
    const char* caption;
};
constexpr std::array<MenuEntryLook, kEntries> kEntryLooks{{{3120, "GAME START !!"},
                                                           {3480, "SCORE BOARD"},
                                                           {3840, "MACHINE SELECT"},
                                                           {4200, "CUSTOMIZE"},
                                                           {4560, "INF - VERSION"},
                                                           {4920, "END"}}};

void showEntry(Form1& f) {
    if (f.menuCursor < 1 || f.menuCursor > kEntries) return;
    const MenuEntryLook& look = kEntryLooks[static_cast<std::size_t>(f.menuCursor - 1)];
    f.Image19.move(2640, look.cursorTop).setVisible(true);
    f.Label49.setCaption(look.caption);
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
            if (f.menuCursor == kEntries) f.menuCursor = 0;
            ++f.menuCursor;
            showEntry(f);
            break;
        case kUp:
            --f.menuCursor;
            if (f.menuCursor <= 0) f.menuCursor = kEntries;
            showEntry(f);
            break;
        case kEnter:
            runEntry(app);
            break;
    }
}

}  // namespace velmora
