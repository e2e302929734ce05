/*
 * Sets up the settings window: its constructor fixes the size and fills three frames with option
 * buttons, one preselected in each by the value -1.
 */
#include "windows/form2.h"

namespace velmora {

Form2::Form2(Scheduler& scheduler) : Form(scheduler, "Form2") {
    setCaption("動作設定画面　－　ｹﾞｰﾑの動作を設定できます。");
    setBackColor(0xC0C0C0);
    setFixedSize(true);
    setSize(8730, 6990);
    add(Kind::OptionButton, Option1, 0, &Frame7).place(240, 360, 1095, 255).setCaption("起動続行").setValue(-1);
    add(Kind::OptionButton, Option1, 1, &Frame7).place(240, 1920, 1455, 180).setCaption("ソフト同時終了");
    // Member 1 stands above member 0 here and is the preselected one, so the index does not follow
    // the order on screen.
    add(Kind::OptionButton, Option3, 1, &Frame9).place(120, 240, 1695, 255).setCaption("ダミー表示をする").setValue(-1);
    add(Kind::OptionButton, Option3, 0, &Frame9).place(120, 600, 855, 255).setCaption("しない");
    add(Kind::OptionButton, Option4, 0, &Frame8).place(240, 360, 1935, 255).setCaption("ステータスバー表示").setValue(-1);
    add(Kind::OptionButton, Option4, 1, &Frame8).place(240, 720, 2055, 255).setCaption("ステータスバー非表示");
}

// The number n appears only in the caption; the caller's top alone decides the row.
Element& Form2::objectLine(const std::string& name, int n, double top) {
    return add(Kind::Label, name, &Frame5)
        .place(360, top, 5175, 255)
        .setCaption("#" + std::to_string(n) + " エラー (Err_31039 Can not connecting to \"Source Doc\")");
}

}  // namespace velmora
