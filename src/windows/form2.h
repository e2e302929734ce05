/*
 * Builds the settings dialog as a tree of controls, laid out in member initialisers. A control
 * goes straight on the window or, when a frame is passed as its parent, into that frame, and its
 * place is then counted from the frame's corner. The members are references to the created
 * elements, through which handlers read and change the controls. Nothing here reacts to input:
 * wireSettings in wiring.cpp attaches the handlers to the finished form.
 */
#pragma once
// The settings dialog: every control acts on the game at once; there is no
// apply button.
#include "platform/form.h"

#include <array>
#include <string>

namespace velmora {

// Initialisers run in declaration order, so a frame must stand above every control that names it
// as parent; taken earlier, &Frame2 would use a reference not yet bound. Where controls overlap,
// the later one lies on top.
class Form2 : public Form {
public:
    explicit Form2(Scheduler& scheduler);

    // Mode and movement.
    Element& Frame2 = add(Kind::Frame, "Frame2").place(120, 120, 5895, 1815).setCaption("モード").setForeColor(0x000000);
    Element& Label3 = add(Kind::Label, "Label3", &Frame2)
                          .place(480, 360, 1215, 255)
                          .setCaption("Nomal mode")
                          .setForeColor(0x808080)
                          .setFont("ＭＳ Ｐゴシック", 9.75, true);
    Element& Label4 = add(Kind::Label, "Label4", &Frame2)
                          .place(2280, 360, 855, 255)
                          .setCaption("Level: 0")
                          .setForeColor(0x808080)
                          .setFont("ＭＳ Ｐゴシック", 9.75, true);
    Element& Command6 = add(Kind::CommandButton, "Command6", &Frame2).place(4320, 240, 1095, 375).setCaption("表示/更新");
    // Added to the window and not to Frame2, although it lies inside it: Frame2 reaches from 120
    // down to 1935, Frame1 from 840 to 1815. Its place is in window coordinates, so moving Frame2
    // means moving this too.
    Element& Frame1 = add(Kind::Frame, "Frame1").place(240, 840, 5655, 975).setCaption("移動");
    Element& Label1 = add(Kind::Label, "Label1", &Frame1).place(360, 240, 1455, 255).setCaption("・キャラ移動間隔");
    Element& Label2 = add(Kind::Label, "Label2", &Frame1)
                          .place(2040, 480, 1455, 255)
                          .setBackStyle(1)
                          .setBackColor(0xE0E0E0)
                          .setForeColor(0x707070)
                          .setAlignment(Alignment::Center)
                          .setFont(Font{"ＭＳ ゴシック", 12, true, false, true});
    Element& Command1 = add(Kind::CommandButton, "Command1", &Frame1).place(4200, 360, 1095, 375).setCaption("表示/更新");

    // Sound.
    Element& Frame4 = add(Kind::Frame, "Frame4").place(120, 2040, 5895, 3975).setCaption("サウンド");
    Element& Check1 =
        add(Kind::CheckBox, "Check1", &Frame4).place(240, 300, 1575, 255).setCaption("サウンドを鳴らす").setValue(1);
    Element& Frame3 = add(Kind::Frame, "Frame3", &Frame4).place(120, 720, 5655, 615).setCaption("詳細設定");
    Element& Check2 = add(Kind::CheckBox, "Check2", &Frame3).place(240, 240, 1335, 255).setCaption("BGM (MIDI)").setValue(1);
    Element& Check3 = add(Kind::CheckBox, "Check3", &Frame3)
                          .place(2760, 240, 1575, 255)
                          .setCaption("効果音 (WAVE)")
                          .setValue(2)
                          .setEnabled(false)
                          .setToolTipText("効果音がセットされていません");
    Element& Frame5 = add(Kind::Frame, "Frame5", &Frame4).place(120, 1440, 5655, 2415).setCaption("情報").setEnabled(false);
    Element& Label11 = add(Kind::Label, "Label11", &Frame5)
                           .place(120, 240, 5415, 255)
                           .setCaption("APP PATH : 不明")
                           .setFont(Font{"ＭＳ Ｐゴシック", 9, false, false, true});
    // The lines of OLE1 .. OLE6, in that order.
    Element& Label12 = objectLine("Label12", 1, 480);
    // The second argument is the number of the OLE object, the third the top, 240 further down for
    // each line. The label names do not follow the numbers: OLE5 has Label9.
    Element& Label13 = objectLine("Label13", 2, 720);
    Element& Label14 = objectLine("Label14", 3, 960);
    Element& Label15 = objectLine("Label15", 4, 1200);
    Element& Label9 = objectLine("Label9", 5, 1440);
    Element& Label16 = objectLine("Label16", 6, 1680);
    Element& Label6 = add(Kind::Label, "Label6", &Frame5).place(720, 2040, 1935, 255).setCaption("Time 0");
    Element& Label7 = add(Kind::Label, "Label7", &Frame5).place(2640, 2040, 855, 255).setCaption("現在");
    // A child of Frame4, and so outside the disabled Frame5, yet level with Label6 and Label7 in
    // there: 1440 + 2040 = 3480.
    Element& Command4 = add(Kind::CommandButton, "Command4", &Frame4).place(4080, 3480, 1455, 255).setCaption("情報表示/更新");

    // The emergency hide.
    Element& Frame7 = add(Kind::Frame, "Frame7").place(6120, 120, 2535, 2295).setCaption("雲隠れの術実行の時の処理");
    // wireSettings walks members() once, so the buttons must be in the array by then; one added
    // later would get no click handler. The same holds for Option3 and Option4.
    ElementArray& Option1 = array("Option1");
    Element& Frame9 = add(Kind::Frame, "Frame9", &Frame7).place(360, 720, 2055, 975).setCaption("ダミーの表示");
    ElementArray& Option3 = array("Option3");

    // Window size and score board.
    Element& Frame8 =
        add(Kind::Frame, "Frame8").place(6120, 2520, 2535, 1935).setCaption("ゲーム画面サイズ系統　設定").setToolTipText("HOLD");
    // Unlike those of Option1 and Option3, the click handler of these buttons is not told which
    // index was clicked.
    ElementArray& Option4 = array("Option4");
    Element& Line1 = add(Kind::Line, "Line1", &Frame8).setLine(240, 1120, 2280, 1120).setBorderColor(0x808080);
    Element& Command7 =
        add(Kind::CommandButton, "Command7", &Frame8).place(240, 1320, 2055, 375).setCaption("ゲーム画面サイズ修正");
    // The right column keeps gaps of 105: Frame8 ends at 2520 + 1935 = 4455 and this starts at
    // 4560. A change of one height shifts everything below it.
    Element& Frame6 = add(Kind::Frame, "Frame6").place(6120, 4560, 2535, 975).setCaption("スコア・ボード");
    Element& Command8 = add(Kind::CommandButton, "Command8", &Frame6).place(240, 360, 2055, 375).setCaption("リセット");

    Element& Label8 =
        add(Kind::Label, "Label8").place(6240, 5640, 2175, 375).setCaption("※決定ボタンはありません。設定は、即反映されます。");
    Element& Command2 =
        add(Kind::CommandButton, "Command2").place(1920, 6240, 1935, 375).setCaption("デフォルト値").setEnabled(false);
    Element& Command3 = add(Kind::CommandButton, "Command3").place(4320, 6240, 1815, 375).setCaption("バージョン情報");
    Element& Command5 = add(Kind::CommandButton, "Command5").place(6600, 6240, 1815, 375).setCaption("戻る (OK)");
    Element& StatusBar1 = add(Kind::StatusBar, "StatusBar1").place(0, 6330, 8730, 255);

    // The six lines of the sound objects, OLE1 first.
    std::array<Element*, 6> objectLines() { return {&Label12, &Label13, &Label14, &Label15, &Label9, &Label16}; }

private:
    // Called while the form is still under construction, so it can rely only on members declared
    // above Label12, Frame5 among them.
    Element& objectLine(const std::string& name, int n, double top);
};

}  // namespace velmora
