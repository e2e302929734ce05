/*
 * Lays out the main window: first the panels that the other builders fill, then the frame elements
 * around them. Everything here is placed directly on the form, in form coordinates. The standard
 * area is about 9855 wide, and items placed beyond it are stores, hints or panels waiting for use.
 */
#include "windows/form1/panels.h"
#include "windows/form1/frame.h"

namespace velmora {

Form1Panels Form1Panels::build(Form& f) {
    // Neighbours overlap by 15 units so that no gap shows: Picture2 ends at 2055 while Picture3
    // starts at 2040. Changing one height therefore means moving the panels beneath it. Picture12
    // and Picture1 share a deeper strip, from 5400 to 5535. Picture10 is kept out of sight by its
    // top of 9600, not by hiding; moved to top 0, it would reach 7335, the lower edge of the
    // bottom row of panels.
    Form1Panels p{
        .Picture2 = f.add(Kind::PicturePanel, "Picture2").place(7680, 0, 2175, 2055).setBackColor(0x000000),
        .Picture3 = f.add(Kind::PicturePanel, "Picture3").place(7680, 2040, 2175, 1695).setBackColor(0x001000),
        .Picture4 = f.add(Kind::PicturePanel, "Picture4").place(7680, 3720, 2175, 1215).setBackColor(0x001000),
        .Picture5 = f.add(Kind::PicturePanel, "Picture5").place(7680, 4920, 2175, 975).setBackColor(0x001000),
        .Picture6 = f.add(Kind::PicturePanel, "Picture6").place(7680, 5880, 2175, 375).setBackColor(0x000000),
        .Picture7 = f.add(Kind::PicturePanel, "Picture7")
                        .place(0, 6240, 3975, 1095)
                        .setBackColor(0x000010)
                        .setForeColor(0x000040),
        .Picture8 = f.add(Kind::PicturePanel, "Picture8").place(3960, 6240, 3735, 1095).setBackColor(0x000000),
        .Picture9 = f.add(Kind::PicturePanel, "Picture9").place(7680, 6240, 2175, 1095).setBackColor(0x000010),
        .Picture12 =
            f.add(Kind::PicturePanel, "Picture12").place(0, 5400, 7695, 855).setBackColor(0x000000).loadPicture(),
        .Picture1 = f.add(Kind::PicturePanel, "Picture1").place(0, 0, 7695, 5535).setBackColor(0x000000).loadPicture(),
        .Text1 = f.add(Kind::TextBox, "Text1")
                     .place(0, 7320, 9855, 1095)
                     .setBackColor(0x000000)
                     .setForeColor(0x00C000)
                     .setFont("ＭＳ Ｐゴシック", 8.25)
                     .setToolTipText("処理確認画面")
                     .setEnabled(false)
                     .setLineLimit(kLogLinesKept),
        .Picture13 = f.add(Kind::PicturePanel, "Picture13").place(15240, 0, 7660, 6155).setVisible(false).loadPicture(),
        .Picture10 = f.add(Kind::PicturePanel, "Picture10").place(0, 9600, 9870, 7335).setBackColor(0x000000),
    };
    // The scale below needs its floating-point literals: integer division would turn the factors
    // into 1 and 0. With them, radar point (1000, 1000) falls at (1057.5, 937.5).
    for (Element* e : {&p.Picture1, &p.Picture12, &p.Picture13}) e->setBorder(false);
    // The radar works in its own units: 2000 across and 2000 down its inner area.
    p.Picture2.setScale(2115.0 / 2000, 1875.0 / 2000);
    return p;
}

// Label24 keeps its setting in its caption, so "0" is a starting value rather than text to read.
// Image16 is fetched twice by name, once for the array member and once to add its entry 2.
Form1Frame Form1Frame::build(Form& f) {
    return Form1Frame{
        .StatusBar1 = f.add(Kind::StatusBar, "StatusBar1").place(0, 8400, 9840, 240),
        .Label54 = f.add(Kind::Label, "Label54")
                       .place(10200, 2880, 255, 2415)
                       .setCaption("通常のサイズに戻して下さい。")
                       .setForeColor(0x0000C0),
        .Label24 = f.add(Kind::Label, "Label24").place(9960, 4560, 255, 135).setCaption("0").setVisible(false),
        .Image16 = f.array("Image16"),
        .Image16_2 =
            f.add(Kind::Image, f.array("Image16"), 2).place(14400, 9600, 480, 480).setVisible(false).loadPicture(),
        .Label56 = f.add(Kind::Label, "Label56")
                       .place(2880, 8520, 3615, 255)
                       .setCaption("通常のサイズに戻しして下さい。")
                       .setForeColor(0x0000C0),
    };
}

}  // namespace velmora
