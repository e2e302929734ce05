/*
 * Connects the settings dialog's controls to the main window, whose controls hold the state: the
 * level is read back from a caption, the deal period from Timer1, and sound on or off is a
 * picture. The handlers for the level, the period and the status bar each enable Command2.
 * Command2_Click then restores the defaults on both windows and disables its own button again.
 */
#include "dialogs/settings.h"

#include "context/app.h"
#include "dialogs/version.h"
#include "flow/title.h"
#include "flow/window_size.h"
#include "log/event_log.h"
#include "scoreboard/scoreboard.h"
#include "windows/form1.h"
#include "windows/form1/frame.h"
#include "windows/form1/level.h"
#include "windows/form1/others.h"
#include "windows/form1/timers.h"
#include "windows/form2.h"
#include "windows/level_table.h"

#include <optional>
#include <string>

namespace velmora {

void Form2_Load(App& app) {
    Form2& d = app.form2();
    d.setIcon(app.form1().frame.Image16[2].Picture());
    d.Label2.setEnabled(false);
    d.Label3.setEnabled(false);
}

void Form2_Unload(App& app) { LogLine(app, ">ゲーム動作設定画面アンロード"); }

void SettingsEntry(App& app) {
    pointAtEntry(app.form1(), 4);
    OpenSettings(app);
}

void OpenSettings(App& app) {
    LogLine(app, ">ゲーム動作設定画面ロード");
    app.form2().show();
}

namespace {

// The level the level panel's "Next:" text belongs to: 0 outside a game, none for a text
// no level writes.
std::optional<int> levelShown(const std::string& nextText) {
    if (nextText == kRestingNextCaption) return 0;
    // Each level's caption is built and compared instead of parsing the text, so a new wording in
    // nextCaption needs no change here.
    for (int n = 1; n <= kLevelCount; ++n)
        if (nextText == nextCaption(n)) return n;
    return std::nullopt;
}

}  // namespace

void Command6_Click(App& app) {
    Form2& d = app.form2();
    d.Command2.setEnabled(true);
    // A text that matches no level leaves Label4 as it was.
    if (auto n = levelShown(app.form1().level.Label60.Caption())) d.Label4.setCaption("Level: " + std::to_string(*n));
}

void Command1_Click(App& app) {
    Form2& d = app.form2();
    // Dividing by 1000.0 keeps the fraction: an interval of 1500 reaches formatNumber as 1.5.
    d.Label2.setCaption(formatNumber(app.form1().timers.Timer1.Interval() / 1000.0) + " Sec");
    d.Command2.setEnabled(true);
}

void Option4_Click(App& app) {
    Form2& d = app.form2();
    // Any nonzero value counts as chosen; Command2_Click writes -1 for it.
    if (d.Option4[0].Value() != 0)
        showStatusBar(app);
    else if (d.Option4[1].Value() != 0)
        hideStatusBar(app);
    d.Command2.setEnabled(true);
}

void Command7_Click(App& app) {
    LogLine(app, ">ゲーム設定画面、画面サイズ修正プログラム作動・・・");
    CorrectSize(app);
}

void Command8_Click(App& app) {
    LogLine(app, ">ゲーム設定画面、スコアボードの値　初期化");
    Reset(app);
}

void Command3_Click(App& app) {
    OpenVersion(app);
    LogLine(app, ">バージョン情報表示");
}

void Command5_Click(App& app) { app.form2().hide(); }

void Command2_Click(App& app) {
    Form2& d = app.form2();
    Form1& f = app.form1();
    d.Check1.setValue(1);
    d.Check2.setValue(1);
    d.Label2.setCaption("");
    d.Label4.setCaption("Level: 0");
    d.Label6.setCaption("Time 0");
    d.Label11.setCaption("APP PATH : 不明");
    int n = 0;
    // Numbering starts at 1, giving "#1 ?", "#2 ?" and so on.
    for (Element* line : d.objectLines()) line->setCaption("#" + std::to_string(++n) + " ?");
    d.Option4[0].setValue(-1);
    d.Option4[1].setValue(0);
    d.Option3[1].setValue(-1);
    d.Option3[0].setValue(0);
    d.Option1[0].setValue(-1);
    d.Option1[1].setValue(0);
    // mayPlay in the version dialog reads this very match as sound on, so copying the picture
    // changes the setting itself.
    f.others.Image41[2].showPictureOf(f.others.Image41[1]);
    // The buttons may show the defaults while the window does not: a dialog made
    // anew shows them, and the menu hides the status bar without the dialog.
    if (!f.frame.StatusBar1.Visible()) showStatusBar(app);
    f.frame.Label24.setCaption("0");
    d.Command2.setEnabled(false);
    LogLine(app, ">ゲーム設定画面、デフォルト値ロード");
}

}  // namespace velmora
