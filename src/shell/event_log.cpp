/*
 * Keeps the log in Text1 with the newest entry on top, trimming the oldest lines at the bottom; a
 * banner replaces the whole text, and a switch holds or frees the box.
 */
#include "shell/event_log.h"

#include "shell/app.h"
#include "shell/form1.h"

namespace velmora {

namespace {
// Cuts the text after its kLogLinesKept-th line break, so the box stays fast over hours.
std::string capped(std::string text) {
    std::size_t pos = 0;
    for (int line = 0; line < kLogLinesKept; ++line) {
        pos = text.find("\r\n", pos);
        if (pos == std::string::npos) return text;
        pos += 2;
    }
    // pos is just past the last kept break, so that break goes too. With a limit of 2,
    // "a\r\nb\r\nc" gives pos 6 and is cut to 4 characters.
    text.resize(pos - 2);
    return text;
}
}  // namespace

void LogPlain(App& app, const std::string& text) {
    Element& log = app.form1().Text1;
    log.setText(capped(text + log.Text()));
}

void LogLine(App& app, const std::string& message) {
    LogPlain(app, message + app.clock().now().atTime() + "\r\n");
}

void LogBanner(App& app) {
    const std::string border = "+" + std::string(79, '-') + "+";
    app.form1().Text1.setText("\r\n" + border + "\r\n\r\n\r\n" + border);
}

void Set7_Click(App& app) {
    Form1& f = app.form1();
    bool hold = f.logHeld == 0;
    f.logHeld = hold ? -1 : 0;
    f.Set7.setChecked(!hold);
    f.Text1.setEnabled(!hold);
    f.Text1.setMousePointer(hold ? Pointer::Default : Pointer::Custom);
    LogLine(app, hold ? ">処理確認画面、スクロール　HOLD" : ">処理確認画面、スクロール　FREE");
}

}  // namespace velmora
