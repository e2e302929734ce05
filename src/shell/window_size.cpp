/*
 * Reports a resize of the main window in the status bar and in the event log.
 */
#include "shell/window_size.h"

#include "shell/app.h"
#include "shell/event_log.h"
#include "shell/form1.h"

namespace velmora {

void Form_Resize(App& app) {
    app.form1().StatusBar1.setText(
        "ｹﾞｰﾑ画面変更 前回のﾊﾞｰｼﾞｮﾝでは強制でしたが、ｶｽﾀﾏｲｽﾞため変更が可能です。(ｹﾞｰﾑ設定画面から修正できます)");
    LogLine(app, ">ゲーム画面のサイズが変更されました。動作設定画面で修正可能です。");
}

}  // namespace velmora
