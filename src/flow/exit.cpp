/*
 * Ends the program with a farewell that tells how long it ran. EndSB and Label7_Click ask first
 * and return with nothing ended unless the answer is Ok, while Form_Unload does not ask. The
 * farewell is logged before its message box is shown, and the call that ends the program comes
 * last.
 */
#include "flow/exit.h"

#include "context/app.h"
#include "flow/title.h"
#include "log/event_log.h"
#include "windows/form1.h"
#include "windows/form1/intro.h"
#include "windows/form1/panels.h"

#include <string>

namespace velmora {

namespace {

std::string runningMinutes(App& app) {
    return std::to_string(minuteBoundaries(app.form1().startTime, app.clock().now()));
}

void showFarewellPanel(App& app) {
    Form1& f = app.form1();
    for (Element* e : {&f.intro.Label55, &f.intro.Label52, &f.intro.Picture11}) e->setVisible(false);
    f.intro.Image42.setVisible(true);
    for (auto& [i, lamp] : f.intro.Image64.members()) lamp->setVisible(false);
    f.intro.Image63.setVisible(false);
    f.panels.Picture10.showPictureOf(f.panels.Picture9);
    // AfterLOAD parks Picture10 at kParked and hides it, so it must be both moved back and shown.
    f.panels.Picture10.move(0, 0);
    f.panels.Picture10.setVisible(true);
}

bool confirmExit(App& app) {
    LogPlain(app, "終了確認\r\n");
    return app.msgBox("終了してもよろしいですか", MsgIcon::Question, MsgButtons::OkCancel, "終了") == MsgAnswer::Ok;
}

void sayFarewellAndEnd(App& app) {
    LogLine(app, ">終了");
    LogPlain(app, "ご利用有り難うございました。\r\n起動時間は" + runningMinutes(app) + "分でした。\r\n");
    app.msgBox("ご利用有り難うございました。\r\n起動時間は" + runningMinutes(app) + "分でした。", MsgIcon::None);
    app.end();
}

}  // namespace

void EndSB(App& app) {
    if (!confirmExit(app)) return;
    showFarewellPanel(app);
    sayFarewellAndEnd(app);
}

void Label7_Click(App& app) {
    Form1& f = app.form1();
    // The cursor moves before the question, so it stays on entry 6 after a refusal.
    pointAtEntry(f, 6);
    if (!confirmExit(app)) return;
    sayFarewellAndEnd(app);
}

void Form_Unload(App& app) {
    showFarewellPanel(app);
    LogLine(app, ">ご利用有り難うございました。 起動時間は" + runningMinutes(app) + "分でした。");
    app.msgBox("ご利用有り難うございました。\r\n起動時間は" + runningMinutes(app) + "分でした。", MsgIcon::None);
    app.end();
}

}  // namespace velmora
