/*
 * Pauses and resumes a game by switching the deal timer, the game clock, the banner Image58, the
 * ForB1 menu entry and key preview together. St2 toggles on request and records the state in
 * paused (-1 held, 0 running). The focus handlers use the same halt and carryOn without touching
 * paused, judging by Timer1 and the banner instead.
 */
#include "flow/pause.h"

#include "context/app.h"
#include "log/event_log.h"
#include "windows/form1.h"
#include "windows/form1/menus.h"
#include "windows/form1/timers.h"
#include "windows/form1/title.h"

namespace velmora {

namespace {

void halt(Form1& f) {
    f.timers.Timer1.setEnabled(false);
    f.timers.Timer2.setEnabled(false);
    f.title.Image58.setVisible(true);
    f.menus.ForB1.setEnabled(false);
    f.setKeyPreview(false);
}

void carryOn(Form1& f) {
    f.timers.Timer1.setEnabled(true);
    f.timers.Timer2.setEnabled(true);
    f.title.Image58.setVisible(false);
    f.menus.ForB1.setEnabled(true);
    f.setKeyPreview(true);
}

}  // namespace

void St2(App& app) {
    Form1& f = app.form1();
    const bool wasPaused = f.paused == -1;
    f.paused = wasPaused ? 0 : -1;
    if (!wasPaused) {
        halt(f);
        LogLine(app, ">ユーザーの指示で一時停止に設定しました。");
        app.system().beep();
    } else {
        carryOn(f);
        LogLine(app, ">一時停止 解除　：　通常動作中");
    }
}

void Form_LostFocus(App& app) {
    Form1& f = app.form1();
    // Timer1 is off during a pause and after Stop1, so a focus loss then adds no second halt.
    if (!f.timers.Timer1.Enabled()) return;
    halt(f);
    LogLine(app, ">ゲーム画面にフォーカスが無いので自動PAUSEを実行しました。");
    app.system().beep();
}

void Form_GotFocus(App& app) {
    Form1& f = app.form1();
    if (!f.title.Image58.Visible()) return;
    carryOn(f);
    LogLine(app, ">ゲーム画面にフォーカスが戻りました。自動PAUSE解除");
}

}  // namespace velmora
