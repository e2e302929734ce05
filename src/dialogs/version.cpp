#include "dialogs/version.h"

#include "context/app.h"
#include "flow/title.h"
#include "log/event_log.h"
#include "platform/colors.h"
#include "platform/display_text.h"
#include "windows/form1.h"
#include "windows/form1/frame.h"
#include "windows/form1/intro.h"
#include "windows/form1/others.h"
#include "windows/form1/timers.h"
#include "windows/form5.h"

#include <cstdint>
#include <string>

namespace velmora {

namespace {

constexpr Color kBoxIdle = kDarkGrey;
constexpr Color kBoxReady = kGreen;
constexpr Color kLineGreen = 0x00C000;

// The last opening tick; every later tick repeats it.
constexpr std::int16_t kLastTick = 101;
constexpr std::int16_t kLastMoreTick = 30;

// The version window's music asks what the game clock asks: sound is on while
// the sound button shows the sound-on picture, and a running game (its deal
// timer on) keeps the window quiet.
bool mayPlay(Form1& f) { return !f.timers.Timer1.Enabled() && f.others.Image41[2].shows(f.others.Image41[1]); }

void colourBox(Form5& d, Color c) {
    for (Element* line : d.boxLines()) line->setBorderColor(c);
}

// The name, the icon and the credits' mask rise together with the sweeping line.
void riseOneStep(Form5& d) {
    for (Element* e : {&d.Image1, &d.Label1, &d.Picture2}) e->setTop(e->Top() - 100);
    d.Line2.setY1(d.Line2.Y1() - 100).setY2(d.Line2.Y2() - 100);
}

// The green line sweeping across the window and the short one falling at its left.
struct SweepStep {
    int first, last;
    double line2X1, line2X2, line3Y1, line3Y2;
};

// Ticks first to last: what X1 and X2 of Line2 and Y1 and Y2 of Line3 gain on each.
constexpr SweepStep kSweep[] = {
    {46, 46, 0, -600, 0, 0},   {47, 51, 0, 1100, 0, 0},   {52, 53, 1100, 1100, 0, 0}, {54, 54, 1100, 0, 0, 0},
    {55, 56, 1100, 0, 0, 500}, {57, 57, 1100, 0, 500, 0}, {58, 58, 0, 0, 500, 0},
};

void sweep(Form5& d, int tick) {
    for (const SweepStep& s : kSweep) {
        if (tick < s.first || tick > s.last) continue;
        d.Line2.setX1(d.Line2.X1() + s.line2X1).setX2(d.Line2.X2() + s.line2X2);
        d.Line3.setY1(d.Line3.Y1() + s.line3Y1).setY2(d.Line3.Y2() + s.line3Y2);
    }
}

// Sizes in bytes, grouped by three with commas and at least two digits.
std::string groupedBytes(std::uint64_t n) {
    std::string digits = std::to_string(n);
    if (digits.size() < 2) digits.insert(0, "0");
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out + " Byte";
}

// The names of the drive types 0 to 5.
const char* const kDriveTypes[] = {"不明", "リムーバブルディスク", "固定ディスク",
                                   "リモートディスク", "ＣＤ－ＲＯＭ", "ＲＡＭディスク"};

}  // namespace

void VersionEntry(App& app) {
    pointAtEntry(app.form1(), 5);
    OpenVersion(app);
    LogLine(app, ">バージョン情報表示");
}

void OpenVersion(App& app) {
    // Only the load starts the opening, and an emergency hide stops it: such a
    // window is replaced by a new one, as if it had been closed, so that it
    // opens as a window opened for the first time.
    if (auto* stopped = static_cast<Form5*>(app.loadedForm("Form5")); stopped && !stopped->Timer1.Enabled()) {
        Form1& f = app.form1();
        f.OLE4.close();
        f.OLE2.close();
        app.discard(*stopped);
    }
    app.form5().show();
}

void Form5_Load(App& app) {
    Form5& d = app.form5();
    Form1& f = app.form1();
    // The emblem and the icon are the main window's own pictures.
    d.setIcon(f.frame.Image16[2].Picture());
    d.Image1.showPictureOf(f.frame.Image16[2]);
    d.Image3.showPictureOf(f.intro.Image20[10]);
    colourBox(d, kBoxIdle);
    d.Timer1.setEnabled(true);
}

void Form5_Unload(App& app) {
    Form5& d = app.form5();
    Form1& f = app.form1();
    f.OLE4.close();
    f.OLE2.close();
    for (Timer* t : {&d.Timer1, &d.Timer2, &d.Timer4}) t->setEnabled(false);
    d.versionTick = 0;
    d.moreTick = 0;
    LogLine(app, ">バージョン情報　アンロード");
}

void Form5_Timer1_Timer(App& app) {
    Form5& d = app.form5();
    Form1& f = app.form1();
    if (d.versionTick < kLastTick) ++d.versionTick;
    const int tick = d.versionTick;
    // While no game runs the window keeps the keyboard; during a game only its
    // opening and its second tune take it.
    if (!f.timers.Timer1.Enabled() || tick == 1 || tick == 100) d.takeFocus();
    if (tick <= 44) riseOneStep(d);
    sweep(d, tick);
    switch (tick) {
        case 1:
            if (mayPlay(f)) f.OLE2.play();
            break;
        case 46:
            d.Timer2.setEnabled(true);
            d.Line2.setBorderColor(kLineGreen);
            break;
        case 59:
            d.Line3.setLine(855, 0, 855, 0);
            d.Line2.setLine(0, 720, 0, 720);
            break;
        case 97: f.OLE2.close(); break;
        case 100:
            if (mayPlay(f)) f.OLE4.play();
            d.Label9.setEnabled(true);
            colourBox(d, kBoxReady);
            break;
        case kLastTick:
            // The repeated tune starts again whenever it has ended.
            if (!f.OLE4.isRunning() && mayPlay(f)) f.OLE4.play();
            break;
        default: break;
    }
}

// The credits scroll up under the mask; a set that has passed it entirely
// starts again from the bottom.
void Form5_Timer2_Timer(App& app) {
    Form5& d = app.form5();
    for (int set : {0, 1}) {
        auto labels = d.credits(set);
        for (Element* e : labels)
            if (e->Top() < 900) e->setVisible(false);
        if (labels.back()->Top() < 900) {
            double top = 5640;
            for (Element* e : labels) {
                e->setVisible(true).setTop(top);
                top += 360;
            }
        }
    }
    for (int set : {0, 1})
        for (Element* e : d.credits(set)) e->setTop(e->Top() - 50);
}

void Form5_Label9_Click(App& app) {
    Form5& d = app.form5();
    System& system = app.system();
    d.Label9.setEnabled(false);
    d.Timer4.setEnabled(true);
    DriveFacts drive = system.drive();
    d.Label16.setCaption(groupedBytes(drive.total));
    d.Label18.setCaption(groupedBytes(drive.free));
    d.Label20.setCaption(groupedBytes(drive.available));
    d.Label12.setCaption("◆パス： " + displayText(system.programFolder()));
    if (drive.type >= 0 && drive.type <= 5) d.Label14.setCaption(kDriveTypes[drive.type]);
    ScreenSize screen = system.screen();
    d.Label22.setCaption("(Pixel:) " + std::to_string(screen.width) + " × " + std::to_string(screen.height));
}

// The window widens, then the facts appear one a tick while the box blinks.
void Form5_Timer4_Timer(App& app) {
    Form5& d = app.form5();
    if (d.moreTick < kLastMoreTick) ++d.moreTick;
    const int tick = d.moreTick;
    if (tick <= 27 && tick % 2 == 1) colourBox(d, tick % 4 == 1 ? kRed : kBlack);
    if (tick <= 10) {
        d.setWidth(d.Width() + 400);
    } else if (tick == 11) {
        d.setWidth(10140);
        d.Label10.setVisible(true);
        d.Label11.setVisible(true);
    } else if (tick <= 23) {
        d.facts()[tick - 12]->setVisible(true);
    } else if (tick == 24) {
        for (Element* e : d.values()) e->setVisible(false);
    } else if (tick <= 28) {
        d.values()[tick - 25]->setVisible(true);
    } else if (tick == 29) {
        d.values()[4]->setVisible(true);
        colourBox(d, kBoxIdle);
    }
}

}  // namespace velmora
