/*
 * Writes the event log into Text1 and lets a menu click hold or free that box. LogLine adds the
 * time and a line break and passes the text on to LogPlain.
 */
#include "log/event_log.h"

#include "context/app.h"
#include "windows/form1.h"
#include "windows/form1/menus.h"
#include "windows/form1/panels.h"

namespace velmora {

Element& eventLog(Form1& f) { return f.panels.Text1; }

// Text1 keeps only its newest kLogLinesKept lines, so a line costs the same after hours of play.
void LogPlain(App& app, const std::string& text) { app.form1().panels.Text1.prependText(text); }

void LogLine(App& app, const std::string& message) {
    LogPlain(app, message + app.clock().now().atTime() + "\r\n");
}

void LogBanner(App& app) {
    const std::string border = "+" + std::string(79, '-') + "+";
    app.form1().panels.Text1.setText("\r\n" + border + "\r\n\r\n\r\n" + border);
}

void Set7_Click(App& app) {
    Form1& f = app.form1();
    // logHeld is 0 while free and -1 while held. Holding disables only the box; LogLine still
    // writes to it, as the last line here does.
    bool hold = f.logHeld == 0;
    f.logHeld = hold ? -1 : 0;
    f.menus.Set7.setChecked(!hold);
    f.panels.Text1.setEnabled(!hold);
    f.panels.Text1.setMousePointer(hold ? Pointer::Default : Pointer::Custom);
    LogLine(app, hold ? ">処理確認画面、スクロール　HOLD" : ">処理確認画面、スクロール　FREE");
}

}  // namespace velmora
