/*
 * Holds the main window to one standard width and two standard heights, 9330 with the status bar
 * and 9090 without it. Toggling the bar sets height and menu check together, while the correction
 * compares the current size with the one the bar calls for and resets it through COM7.
 */
#include "flow/window_size.h"

#include "context/app.h"
#include "log/event_log.h"
#include "windows/form1.h"
#include "windows/form1/frame.h"
#include "windows/form1/menus.h"

namespace velmora {

void Form_Resize(App& app) {
    app.form1().frame.StatusBar1.setText(
        "ｹﾞｰﾑ画面変更 前回のﾊﾞｰｼﾞｮﾝでは強制でしたが、ｶｽﾀﾏｲｽﾞため変更が可能です。(ｹﾞｰﾑ設定画面から修正できます)");
    LogLine(app, ">ゲーム画面のサイズが変更されました。動作設定画面で修正可能です。");
}

}  // namespace velmora

namespace velmora {

namespace {
constexpr double kStandardWidth = 9960;
constexpr double kHeightWithStatusBar = 9330;
constexpr double kHeightWithoutStatusBar = 9090;
}  // namespace

void COM7(App& app) {
    Form1& f = app.form1();
    f.setHeight(f.frame.StatusBar1.Visible() ? kHeightWithStatusBar : kHeightWithoutStatusBar);
    f.setWidth(kStandardWidth);
}

void CorrectSize(App& app) {
    Form1& f = app.form1();
    // The expected height depends on the bar as it is now: 9090 with the bar showing counts as
    // wrong and becomes 9330.
    const bool bar = f.frame.StatusBar1.Visible();
    const double standardHeight = bar ? kHeightWithStatusBar : kHeightWithoutStatusBar;
    const char* title = "[VELMO] ゲーム画面サイズ修正";
    bool aStandardHeight = f.Height() == kHeightWithStatusBar || f.Height() == kHeightWithoutStatusBar;
    // With the width standard, an odd height passes through: 9960 by 8000 matches neither branch
    // and shows no box.
    if (f.Width() != kStandardWidth || (aStandardHeight && f.Height() != standardHeight)) {
        COM7(app);
        app.msgBox("画面サイズが初期値と一致しないので、正常に修正しました。", MsgIcon::Information, MsgButtons::Ok, title);
    } else if (aStandardHeight) {
        app.msgBox("画面サイズは正常です。修正の必要はありません。", MsgIcon::Information, MsgButtons::Ok, title);
    }
}

void SET41S(App& app) {
    CorrectSize(app);
    // Undoes what the emergency hide did to the window.
    Form1& f = app.form1();
    f.setCaption("VELMORA");
    f.setIcon(f.frame.Image16[2].Picture());
}

void showStatusBar(App& app) {
    Form1& f = app.form1();
    f.frame.StatusBar1.setVisible(true).setEnabled(false);
    f.setHeight(kHeightWithStatusBar);
    f.menus.Set4.setChecked(true);
}

void hideStatusBar(App& app) {
    Form1& f = app.form1();
    f.frame.StatusBar1.setVisible(false).setEnabled(true);
    f.setHeight(kHeightWithoutStatusBar);
    f.menus.Set4.setChecked(false);
}

void Set4_Click(App& app) {
    // The check mark is the state read here, so showStatusBar and hideStatusBar must both keep it
    // in step with the bar.
    if (app.form1().menus.Set4.Checked()) {
        hideStatusBar(app);
        LogLine(app, ">ステータスバー表示なしに設定しました。");
    } else {
        showStatusBar(app);
        LogLine(app, ">ステータスバー表示ありに設定しました。");
    }
}

}  // namespace velmora
