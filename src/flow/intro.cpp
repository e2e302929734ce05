/*
 * Plays a timed script: two captions, a short picture sequence, then a progress bar while six tune
 * files are linked. Timer10_Timer raises loadTick by one and passes it to step, which runs
 * whatever is tied to that number. SKIP only rewrites loadTick, so the next tick carries on from
 * the new place. The emblem turns on its own counter, introTick, which skips do not touch. Step
 * 140 hands over to AfterLOAD, which stops the timer and opens the title menu.
 */
#include "flow/intro.h"

#include "context/app.h"
#include "log/event_log.h"
#include "platform/colors.h"
#include "windows/form1.h"
#include "windows/form1/frame.h"
#include "windows/form1/intro.h"
#include "windows/form1/machine_readout.h"
#include "windows/form1/menus.h"
#include "windows/form1/panels.h"
#include "windows/form1/ship.h"
#include "windows/form1/timers.h"
#include "windows/machine_table.h"

#include <array>
#include <string>

namespace velmora {

namespace {

struct TuneLink {
    int step;
    int object;  // OLE1 .. OLE6 as 0 .. 5, and the lamp Image64 of the same index
    const char* file;
};
// Links are five steps apart, so a lamp's second change, one step after its link, is over before
// the next file's turn. Both steps must lie within 108 to 138, where step calls linkTunes; the
// last tune uses 133 and 134.
constexpr std::array<TuneLink, 6> kTunes{{{108, 0, "MIDI03.MID"},
                                          {113, 1, "MIDI01.MID"},
                                          {118, 2, "MIDI02.MID"},
                                          {123, 3, "MIDI04.MID"},
                                          {128, 4, "MIDI05.MID"},
                                          {133, 5, "MIDI06.MID"}}};

// Emblem frame of each introTick 1 .. kEmblemFrameCount.
constexpr std::array<int, kEmblemFrameCount> kEmblemFrames{10, 9, 8, 7, 6, 5, 4, 2, 1, 0, 99, 98, 23, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21};

constexpr std::array<const char*, 30> kPercent{"3%",  "6%",  "9%",  "12%", "15%", "18%", "21%", "24%", "27%", "30%",
                                               "33%", "36%", "39%", "42%", "45%", "48%", "52%", "55%", "58%", "62%",
                                               "65%", "68%", "72%", "75%", "78%", "82%", "85%", "88%", "92%", "95%"};

// A source path that is not empty is the only sign of a successful link.
bool linked(Form1& f, int object) { return !f.soundObjects()[object]->sourcePath().empty(); }

// A lamp whose tune could not be linked keeps its failed look.
void lightLamp(Form1& f, int lamp, int look) {
    // A tune whose step is still to come has no path either, so loadTick decides whether a missing
    // path means failure. At step 110 only lamp 0 can show picture 3.
    bool failed = false;
    for (const TuneLink& t : kTunes)
        if (t.object == lamp && f.loadTick >= t.step) failed = !linked(f, t.object);
    f.intro.Image64[lamp].showPictureOf(f.intro.Image65[failed ? 3 : look]);
}

void lightAllLamps(Form1& f, int look) {
    for (int lamp = 0; lamp < 6; ++lamp) lightLamp(f, lamp, look);
}

// Progress follows the step number, not the work done. Step 108 gives width 0 and "0%", step 109
// the first entry of kPercent, and step 138 width 2400 and the last entry, "95%".
void loadingBar(Form1& f, int step) {
    // The shade fills the two lower bytes and shade + 40 the highest. It gains 7 on each of steps
    // 110 to 138, 203 in all, so a starting shade above 12 would overflow the highest byte.
    f.intro.Label71[0].setBackColor(
        static_cast<Color>(f.loadBarShade + 256 * f.loadBarShade + 65536 * (f.loadBarShade + 40)));
    f.intro.Label71[0].setWidth(80.0 * (step - 108));
    f.intro.Label71[1].setCaption(step == 108 ? "0%" : kPercent[static_cast<std::size_t>(step - 109)]);
}

void linkTunes(App& app, int step) {
    Form1& f = app.form1();
    for (const TuneLink& t : kTunes) {
        if (step == t.step) {
            // The link must come before lightLamp, which looks at the source path to choose
            // between the asked look and the failed one.
            f.soundObjects()[t.object]->linkFile(pathInFolder(app.system().programFolder(), t.file));
            lightLamp(f, t.object, 1);
        } else if (step == t.step + 1) {
            lightLamp(f, t.object, 2);
        }
    }
}

// Label52 fades out over steps 31 to 44 while Label55 fades in from step 36, reaching 0x90 at step
// 44 and 0xE0 at step 49; step then sets it to white at 50. The table sizes must match their step
// ranges, as the index is the step less the first one.
void captions(Form1& f, int step) {
    static constexpr std::array<int, 14> fadeOut52{0xE0, 0xD0, 0xC0, 0xB0, 0xA0, 0x90, 0x80,
                                                   0x70, 0x60, 0x50, 0x40, 0x30, 0x20, 0x10};
    static constexpr std::array<int, 8> fadeOut55{0xFF, 0xE0, 0xD0, 0xC0, 0xB0, 0xA0, 0x80, 0x60};
    if (step >= 31 && step <= 44) f.intro.Label52.setForeColor(gray(fadeOut52[step - 31]));
    if (step == 35) f.intro.Label55.setForeColor(0x000000);
    if (step == 36) f.intro.Label55.setVisible(true);
    if (step >= 36 && step <= 44) f.intro.Label55.setForeColor(gray(0x10 * (step - 35)));
    if (step >= 46 && step <= 49) f.intro.Label55.setForeColor(gray(0xA0 + 0x10 * (step - 45)));
    if (step >= 80 && step <= 87) f.intro.Label55.setForeColor(gray(fadeOut55[step - 80]));
}

// Steps without a case leave the last picture standing, so Image43 stays in Picture10 from step 90
// to 104. Around it Picture10 changes through the same two pictures in reverse order, and
// Image48[1], then Image48[0], flashes up and is cleared.
void pictureShow(Form1& f, int step) {
    switch (step) {
        case 88:
            f.panels.Picture10.showPictureOf(f.intro.Image45[1]);
            break;
        case 89:
            f.panels.Picture10.showPictureOf(f.intro.Image45[0]);
            break;
        case 90:
            f.panels.Picture10.showPictureOf(f.intro.Image43);
            break;
        case 93:
        case 97:
            f.intro.Image48[1].showPictureOf(f.intro.Image46[1]);
            break;
        case 94:
        case 96:
            f.intro.Image48[1].showPictureOf(f.intro.Image46[2]);
            break;
        case 95:
            f.intro.Image48[1].showPictureOf(f.intro.Image46[3]);
            break;
        case 98:
            f.intro.Image48[1].setPicture(nullptr);
            break;
        case 99:
        case 101:
            f.intro.Image48[0].showPictureOf(f.intro.Image46[1]);
            break;
        case 100:
            f.intro.Image48[0].showPictureOf(f.intro.Image46[2]);
            break;
        case 102:
            f.intro.Image48[0].setPicture(nullptr);
            break;
        case 105:
            f.panels.Picture10.showPictureOf(f.intro.Image45[0]);
            break;
        case 106:
            f.panels.Picture10.showPictureOf(f.intro.Image45[1]);
            break;
        case 107:
            f.panels.Picture10.setPicture(nullptr);
            break;
        default: break;
    }
}

void step(App& app, int step) {
    Form1& f = app.form1();
    captions(f, step);
    pictureShow(f, step);
    switch (step) {
        case 1:
            f.intro.Label52.setVisible(true).setForeColor(0xFFFFFF);
            f.intro.Label55.setVisible(false);
            f.introSkip1Armed = 0;
            f.introSkip2Armed = 0;
            f.frame.StatusBar1.setText("　　　　　スキップ: 画面をダブルクリックして下さい。");
            break;
        // Nothing is scripted for steps 3 to 29, so a skip made from here on loses only waiting
        // time.
        case 2: f.introSkip1Armed = -1; break;
        case 30:
            f.introSkip1Armed = 0;
            f.introSkip2Armed = 0;
            f.intro.Label52.setForeColor(0xFFFFFF);
            break;
        case 45:
            f.intro.Label52.setForeColor(0x000000).setVisible(false).setForeColor(0xA0A0A0);
            // From here SKIP may cut Label55's showing short; step 79 withdraws this again.
            f.introSkip2Armed = -1;
            break;
        case 50:
            f.intro.Label52.setBackStyle(0).setForeColor(0x000000);
            f.intro.Label55.setBackStyle(1).setBackColor(0x000000).setForeColor(0xFFFFFF);
            break;
        case 79:
            f.introSkip1Armed = 0;
            f.introSkip2Armed = 0;
            break;
        case 87:
            f.intro.Picture11.setVisible(false);
            f.frame.StatusBar1.setText("");
            break;
        case 88:
            f.intro.Label55.setForeColor(0x202020).setVisible(false);
            break;
        case 89:
            f.intro.Label55.setVisible(false).setEnabled(false);
            break;
        case 108:
            for (Element* e : {&f.intro.Label71[0], &f.intro.Label71[1]}) e->setVisible(true).setEnabled(true);
            LogLine(app, ">内部データ読み込み完了。外部ファイル読み込み開始・・・");
            f.frame.StatusBar1.setText("　　　＜＜＜しばらくお待ち下さい＞＞＞");
            f.intro.Image63.setVisible(true);
            for (auto& [i, lamp] : f.intro.Image64.members()) lamp->setVisible(true);
            break;
        case 125:
            f.intro.Label71[1].setForeColor(0x000000);
            break;
        case 135: case 137: lightAllLamps(f, 0); break;
        case 138: lightAllLamps(f, 1); break;
        case 139:
            lightAllLamps(f, 2);
            f.intro.Label71[1].setCaption("100%");
            break;
        case 140:
            for (auto& [i, lamp] : f.intro.Image64.members()) lamp->setVisible(false).setEnabled(false);
            AfterLOAD(app);
            return;
        default: break;
    }
    // kPercent has no entry past step 138; the switch above writes "100%" at step 139 itself.
    if (step >= 108 && step <= 138) {
        loadingBar(f, step);
        linkTunes(app, step);
    }
}

}  // namespace

void Timer10_Timer(App& app) {
    Form1& f = app.form1();
    ++f.introTick;
    // Tested before loadTick rises, so the shade first grows on the tick that runs step 110.
    if (f.loadTick > 108) f.loadBarShade += 7;
    // introTick is 1 to 23 here and returns to 0 after the last frame, which keeps the index
    // within 0 to 22.
    f.intro.Picture11.showPictureOf(f.intro.Image20[kEmblemFrames[static_cast<std::size_t>(f.introTick - 1)]]);
    if (f.introTick == kEmblemFrameCount) f.introTick = 0;
    ++f.loadTick;
    step(app, f.loadTick);
}

void SKIP(App& app) {
    Form1& f = app.form1();
    if (f.introSkip1Armed == -1) {
        // The next tick raises this to 30, the step that disarms the first skip.
        f.loadTick = 29;
        LogLine(app, ">画面スキップ(1)");
    } else if (f.introSkip2Armed == -1 && f.loadTick < 80) {
        // The next tick runs step 80, the start of Label55's fade-out. Step 79, which would clear
        // the flag, is passed over, so the test for loadTick below 80 is what stops a later click
        // from jumping back.
        f.loadTick = 79;
        LogLine(app, ">画面スキップ(2)");
    }
}

// Runs to the end even when tunes failed to link; the failure only changes the log line.
void AfterLOAD(App& app) {
    Form1& f = app.form1();
    f.setKeyPreview(true);
    f.menuMode = -1;
    f.timers.Timer4.setEnabled(true);
    f.timers.Timer5.setEnabled(true);
    f.panels.Picture10.setLeft(kParked);
    f.panels.Picture10.setVisible(false).setEnabled(false);
    // Without this the script would keep ticking past step 140 and the emblem would go on turning
    // unseen.
    f.timers.Timer10.setEnabled(false);
    f.timers.Timer8.setEnabled(true);
    f.frame.StatusBar1.setText("　カーソルキーで選択、エンターキーで決定");
    for (MenuEntry* m : {&f.menus.Vers1, &f.menus.Games1, &f.menus.Gameh1, &f.menus.SelectM1, &f.menus.Hs2})
        m->setEnabled(true);
    f.machineReadout.Image66.showPictureOf(f.ship.Image12);
    f.machineReadout.Label15.setCaption(kMachines[0].name);  // the ship starts as the first machine

    // Names come out in linking order, for example "MIDI03.MID, MIDI01.MID" when the first two
    // failed.
    std::string failed;
    for (const TuneLink& t : kTunes)
        if (!linked(f, t.object)) failed += (failed.empty() ? "" : ", ") + std::string(t.file);
    LogLine(app, failed.empty() ? ">通常読み込み成功！ [100%]" : ">音楽ファイル読み込み失敗！ [" + failed + "]");
}

}  // namespace velmora
