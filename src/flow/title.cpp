/*
 * Animates the title screen and moves its menu cursor. Timer4_Timer fades the name's colour and
 * draws the underline, Timer8_Timer pulses the menu caption, and Timer5_Timer stops Timer4 when
 * the fade counter reaches its end. All counters and colours live in Form1, so each tick continues
 * from the last. Keys go through moveMenuCursor, which shares pointAtEntry with the code that
 * opens an entry directly.
 */
#include "flow/title.h"

#include "context/app.h"
#include "platform/colors.h"
#include "platform/key_codes.h"
#include "windows/form1.h"
#include "windows/form1/timers.h"
#include "windows/form1/title.h"

#include <array>

namespace velmora {

namespace {

struct UnderlineStep {
    double x1, x2, y;
};
// The underline rises and widens under the menu caption; the ninth step's X2 is 5680.
constexpr std::array<UnderlineStep, kUnderlineStepCount> kUnderline{{{3680, 3880, 4010},
                                                    {3480, 4080, 3860},
                                                    {3280, 4280, 3710},
                                                    {3080, 4480, 3560},
                                                    {2880, 4680, 3410},
                                                    {2680, 4880, 3260},
                                                    {2480, 5080, 3110},
                                                    {2280, 5280, 2960},
                                                    {2080, 5680, 2810},
                                                    {1880, 5680, 2660},
                                                    {1680, 5880, 2510}}};

struct EntryLook {
    double cursorTop;
    const char* caption;
};
constexpr std::array<EntryLook, 6> kEntries{{{3120, "GAME START !!"},
                                             {3480, "SCORE BOARD"},
                                             {3840, "MACHINE SELECT"},
                                             {4200, "CUSTOMIZE"},
                                             {4560, "INF - VERSION"},
                                             {4920, "END"}}};

}  // namespace

// The entry is not checked and must be 1 to 6. Entry 4 puts the cursor at top 4200 with the
// caption "CUSTOMIZE".
void pointAtEntry(Form1& f, int entry) {
    const EntryLook& look = kEntries[static_cast<std::size_t>(entry - 1)];
    f.menuCursor = static_cast<std::int16_t>(entry);
    f.title.Image19.move(2640, look.cursorTop);
    f.title.Label49.setCaption(look.caption);
}

void Timer4_Timer(App& app) {
    Form1& f = app.form1();
    f.title.Label1.setForeColor(rgb(f.titleRed, f.titleGreen, f.titleBlue));
    // The counter stops at 51, so Timer5_Timer's test for exactly 51 cannot miss it, however late
    // it comes.
    if (f.titleFadeStep <= 50) ++f.titleFadeStep;
    // Sixteen ticks here and ten in the next range add 170 to red, 166 to green and 242 to blue in
    // all; each gain is painted one tick later.
    if (f.titleFadeStep >= 10 && f.titleFadeStep <= 25) {
        f.titleRed += 10;
        f.titleGreen += 6;
        f.titleBlue += 7;
    } else if (f.titleFadeStep >= 26 && f.titleFadeStep <= 35) {
        f.titleRed += 1;
        f.titleGreen += 7;
        f.titleBlue += 13;
    }
    if (f.titleFadeStep == 35) f.title.Label9.setVisible(true);
    if (f.underlineRunning == -1) {
        ++f.underlineStep;
        const UnderlineStep& u = kUnderline[static_cast<std::size_t>(f.underlineStep - 1)];
        f.title.Line3.setLine(u.x1, u.y, u.x2, u.y);
        // Shown only after setLine has placed it, so it never appears at an old position.
        if (f.underlineStep == 1) f.title.Line3.setVisible(true);
        if (f.underlineStep == kUnderlineStepCount) f.underlineRunning = 0;
    }
}

void Timer8_Timer(App& app) {
    Form1& f = app.form1();
    if (f.menuPulseStep == 0) {
        f.menuPulseRed = 150;
        f.menuPulseGreen = 162;
        f.menuPulseBlue = 215;
    }
    ++f.menuPulseStep;
    // Ten ticks up take red from 150 to 230, ten down bring it back, and the 21st holds the colour
    // before the cycle restarts.
    int direction = f.menuPulseStep <= 10 ? 1 : f.menuPulseStep <= 20 ? -1 : 0;
    f.menuPulseRed += 8 * direction;
    f.menuPulseGreen += 2 * direction;
    f.menuPulseBlue += direction;
    if (f.menuPulseStep == 21) f.menuPulseStep = 0;
    f.title.Label49.setForeColor(rgb(f.menuPulseRed, f.menuPulseGreen, f.menuPulseBlue));
}

void Timer5_Timer(App& app) {
    Form1& f = app.form1();
    if (f.titleFadeStep == 51) f.timers.Timer4.setEnabled(false);
}

void moveMenuCursor(Form1& f, int keyCode) {
    constexpr auto entries = static_cast<std::int16_t>(kEntries.size());
    if (keyCode == keys::kDown) {
        // Down on entry 6 passes through 0 to 1; Up on entry 1 reaches 0 and becomes 6.
        if (f.menuCursor == entries) f.menuCursor = 0;
        ++f.menuCursor;
    } else if (keyCode == keys::kUp) {
        --f.menuCursor;
        if (f.menuCursor <= 0) f.menuCursor = entries;
    } else {
        return;
    }
    if (f.menuCursor < 1 || f.menuCursor > entries) return;
    pointAtEntry(f, f.menuCursor);
    f.title.Image19.setVisible(true);
}

}  // namespace velmora
