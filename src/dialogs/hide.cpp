/*
 * Hides the game at once in the way Label24's caption names, and runs the decoy window that may
 * take its place. The option handlers write that caption and Hide2 reads it, so the label carries
 * the choice from the settings dialog to the hide: 0 is the decoy, 1 no decoy, 2 the end of the
 * program. Form7's load and timer play a busy disk tool until a click on Picture1 brings the main
 * window back.
 */
#include "dialogs/hide.h"

#include "context/app.h"
#include "flow/pause.h"
#include "log/event_log.h"
#include "platform/display_text.h"
#include "windows/form1.h"
#include "windows/form1/frame.h"
#include "windows/form1/others.h"
#include "windows/form1/timers.h"
#include "windows/form2.h"
#include "windows/form5.h"
#include "windows/form7.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

namespace {

constexpr const char* kWithDecoy = ">ゲーム設定画面、雲隠れの術～！　起動続行（ダミーあり）に設定";
constexpr const char* kWithoutDecoy = ">ゲーム設定画面、雲隠れの術～！　起動続行（ダミーなし）に設定";

void pauseRunningGame(App& app) {
    Form1& f = app.form1();
    if (!f.timers.Timer1.Enabled()) return;
    // A focus's return resumes a game without touching the pause toggle; left set, the toggle
    // would resume the running game here, and the hidden game would play on unseen.
    f.paused = 0;
    St2(app);
}

}  // namespace

void Hide2(App& app) {
    Form1& f = app.form1();
    // The version window starts its tunes only while this picture matches Image41[1], so showing
    // Image41[0] keeps that window from starting new ones.
    f.others.Image41[2].showPictureOf(f.others.Image41[0]);
    LogLine(app, ">音響系統 MUTE");
    const std::string& behaviour = f.frame.Label24.Caption();
    if (behaviour == "0") {
        pauseRunningGame(app);
        app.form2().hide();
        f.hide();
        app.form5().hide();
        app.form7().show();
        // Comes after the other use of Form5, because a first use loads that window and its load
        // switches Timer1 on. A Timer1 left off also tells OpenVersion to make the window anew.
        app.form5().Timer1.setEnabled(false);
        LogLine(app, ">雲隠れの術～！（ダミーあり）を実行しました。");
    } else if (behaviour == "1") {
        pauseRunningGame(app);
        app.form2().hide();
        app.form5().hide();
        app.form7().hide();
        f.setHeight(0);
        f.setWidth(0);
        f.setCaption("");
        f.setIcon(nullptr);
        app.form5().Timer1.setEnabled(false);
        app.msgBox("Delete(Del)キーで元に戻ります", MsgIcon::Information, MsgButtons::Ok, "");
        LogLine(app, ">雲隠れの術～！（ダミーなし）を実行しました。");
    } else if (behaviour == "2") {
        LogLine(app, ">雲隠れの術～！（ソフトウェア終了）を実行しました。");
        app.end();
    }
}

// Keeping the program running has to rebuild the mode from Option3, since choosing the end
// overwrote Label24 with 2: Option3[1] gives 0 and Option3[0] gives 1. With neither chosen the
// caption stays as it was.
void Form2_Option1_Click(App& app, int index) {
    Form2& d = app.form2();
    Form1& f = app.form1();
    d.Command2.setEnabled(true);
    if (index == 1) {
        f.frame.Label24.setCaption("2");
        for (Element* e : {&d.Frame9, &d.Option3[0], &d.Option3[1]}) e->setEnabled(false);
        LogLine(app, ">ゲーム設定画面、雲隠れの術～！　ソフト同時終了 に設定");
        return;
    }
    for (Element* e : {&d.Frame9, &d.Option3[0], &d.Option3[1]}) e->setEnabled(true);
    if (d.Option3[0].Value() != 0) {
        f.frame.Label24.setCaption("1");
        LogLine(app, kWithoutDecoy);
    } else if (d.Option3[1].Value() != 0) {
        f.frame.Label24.setCaption("0");
        LogLine(app, kWithDecoy);
    }
}

// The numbers run crosswise: index 1 stores mode 0 and index 0 stores mode 1.
void Form2_Option3_Click(App& app, int index) {
    app.form2().Command2.setEnabled(true);
    app.form1().frame.Label24.setCaption(index == 1 ? "0" : "1");
    LogLine(app, index == 1 ? kWithDecoy : kWithoutDecoy);
}

void Form7_Load(App& app) {
    Form7& d = app.form7();
    d.Picture1.showPictureOf(app.form1().frame.Image16[2]);
    // The lists show where the program lives, as a file manager would.
    namespace fs = std::filesystem;
    fs::path folder(app.system().programFolder());
    d.Drive1.setCaption(displayText(folder.root_path().string()));
    d.Dir1.setCaption(displayText(folder.string()));
    std::vector<std::string> files;
    std::error_code ec;
    // With ec, a folder that can't be opened gives an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted, in their raw form before
    // displayText changes them.
    std::sort(files.begin(), files.end());
    std::string list;
    for (const std::string& name : files) list += displayText(name) + "\n";
    d.File1.setCaption(list);
    d.Timer1.setEnabled(true);
}

// The count stops at 35, past the last case, so the beep and the error come once; stopping at 34
// would repeat them on each tick. Ticks without a case change nothing: the bar stays at 12 from
// tick 2 until tick 6.
void Form7_Timer1_Timer(App& app) {
    Form7& d = app.form7();
    if (d.decoyTick < 35) ++d.decoyTick;
    switch (d.decoyTick) {
        case 1: d.ProgressBar1.setValue(5); break;
        case 2: d.ProgressBar1.setValue(12); break;
        case 3: d.Check1.setValue(1); break;
        case 6: d.ProgressBar1.setValue(25); break;
        case 7: d.ProgressBar1.setValue(33); break;
        case 9: d.ProgressBar1.setValue(49); break;
        case 12: d.ProgressBar1.setValue(54); break;
        case 14: d.ProgressBar1.setValue(59); break;
        case 18:
            d.ProgressBar1.setValue(75);
            d.Check2.setValue(1);
            break;
        case 20: d.ProgressBar1.setValue(82); break;
        case 24: d.ProgressBar1.setValue(89); break;
        case 34:
            app.system().beep();
            d.Label2.setCaption("エラー！！領域#16－現在、修正しています。応答がない場合、再起動して下さい")
                .setForeColor(0xFFFFFF)
                .setBackStyle(1)
                .setBackColor(0x0000FF);
            break;
        default: break;
    }
}

// The decoy is only hidden, so its tick count is kept for the next hide.
void Form7_Picture1_Click(App& app) {
    app.form7().hide();
    Form1& f = app.form1();
    f.show();
    f.setKeyPreview(true);
    // The main window comes back with the keyboard: its focus gained resumes a paused game.
    Form_GotFocus(app);
}

void Form7_version_Click(App& app) {
    app.msgBox("戻るには、一番左下のアイコンをクリックしてください。", MsgIcon::Information);
}

}  // namespace velmora
