/*
 * Builds the title screen's labels, lines and pictures on the playfield, plus a credit line on the
 * lower strip. The six menu labels are created bare among the other elements, which fixes their
 * place in the z-order, and get text, font, colour and position from a table afterwards. Label1
 * and Label49 start black because timers change their colours later.
 */
#include "windows/form1/title.h"

namespace velmora {

Form1Title Form1Title::build(Form& f, Element& Picture1, Element& Picture12) {
    // Line3 gets no coordinates here, so they must be set before it is shown. Image58 occupies the
    // same spot as the start banner Image21, 3150 by 600 at 2160, 2520, so the two would cover
    // each other if shown together.
    Form1Title t{
        .Label1 = f.add(Kind::Label, "Label1", &Picture1)
                      .place(960, 720, 5775, 495)
                      .setCaption("◆ VELMORA ◆")
                      .setFont("ＭＳ Ｐゴシック", 24, true)
                      .setAlignment(Alignment::Center)
                      .setForeColor(0x000000),
        .Label9 = f.add(Kind::Label, "Label9", &Picture1)
                      .place(5640, 1200, 1455, 375)
                      .setCaption("Ver.1.00")
                      .setFont("Arial", 14.25)
                      .setForeColor(0x80C0FF)
                      .setVisible(false),
        .Label49 = f.add(Kind::Label, "Label49", &Picture1)
                       .place(1920, 2040, 3735, 495)
                       .setCaption("∧ Menu Select ∨")
                       .setFont("ＭＳ Ｐゴシック", 21.75)
                       .setAlignment(Alignment::Center)
                       .setForeColor(0x000000),
        .Label51 = f.array("Label51"),
        .Label51_0 = f.add(Kind::Label, f.array("Label51"), 0, &Picture1)
                         .place(1560, 2280, 495, 495)
                         .setCaption("◆")
                         .setFont("ＭＳ ゴシック", 14.25)
                         .setForeColor(0xC0C0C0),
        .Label51_1 = f.add(Kind::Label, f.array("Label51"), 1, &Picture1)
                         .place(5640, 2280, 615, 495)
                         .setCaption("◆")
                         .setFont("ＭＳ ゴシック", 14.25)
                         .setForeColor(0xC0C0C0),
        .Label3 = f.add(Kind::Label, "Label3", &Picture1)
                      .place(2280, 2760, 1095, 375)
                      .setCaption("MENU")
                      .setFont("ＭＳ Ｐゴシック", 14.25, true)
                      .setForeColor(0x8080FF)
                      .setAlignment(Alignment::Center),
        .Line1 = f.add(Kind::Line, "Line1", &Picture1).setLine(2880, 3120, 2880, 5040).setBorderColor(0x80C0FF),
        .Line3 = f.add(Kind::Line, "Line3", &Picture1)
                     .setBorderColor(0x808080)
                     .setBorderWidth(3)
                     .setDotted(true)
                     .setVisible(false),
        .Label4 = f.add(Kind::Label, "Label4", &Picture1),
        .Label5 = f.add(Kind::Label, "Label5", &Picture1),
        .Label30 = f.add(Kind::Label, "Label30", &Picture1),
        .Label6 = f.add(Kind::Label, "Label6", &Picture1),
        .Label29 = f.add(Kind::Label, "Label29", &Picture1),
        .Label7 = f.add(Kind::Label, "Label7", &Picture1),
        .Image19 = f.add(Kind::Image, "Image19", &Picture1).place(2640, 3120, 300, 210).setVisible(false).loadPicture(),
        .Image58 =
            f.add(Kind::Image, "Image58", &Picture1).place(2160, 2520, 3150, 600).setVisible(false).loadPicture(),
        .Label8 = f.add(Kind::Label, "Label8", &Picture12)
                      .place(5880, 600, 1695, 255)
                      .setCaption(" By Quorvel")
                      .setForeColor(0x004080),
    };

    struct Entry {
        const char* text;
        double points;
        Color color;
        double top;
    };
    // Rows are 360 apart and the labels 315 high, which leaves 45 between them: the first ends at
    // 3120 + 315 = 3435 and the next begins at 3480.
    const Entry entries[] = {
        {"・ゲーム スタート", 11.25, 0xC0FFC0, 3120}, {"・スコア・ボード", 9.75, 0xFFFFC0, 3480},
        {"・マシーン 選択", 9.75, 0xFFC0C0, 3840},    {"・ゲーム動作設定画面", 9.75, 0xC0FFFF, 4200},
        {"・バージョン情報", 9.75, 0xC0E0FF, 4560},   {"・終了", 9.75, 0xC0C0FF, 4920},
    };
    // Follows the menu from top to bottom, not the label numbers: Label30 is third and Label29
    // fifth. Each position must match the row of the same index in entries, or a label shows the
    // text of another action.
    Element* labels[] = {&t.Label4, &t.Label5, &t.Label30, &t.Label6, &t.Label29, &t.Label7};
    // The bound must equal the length of both arrays, so a new entry needs a table row, a pointer
    // and a higher bound.
    for (int i = 0; i < 6; ++i)
        labels[i]
            ->place(3000, entries[i].top, 2415, 315)
            .setCaption(entries[i].text)
            .setFont("ＭＳ Ｐゴシック", entries[i].points, true)
            .setForeColor(entries[i].color)
            .setMousePointer(Pointer::Custom);
    return t;
}

}  // namespace velmora
