#pragma once
// The panels of the main window, the event log, the status line and the two
// size hints. Declared bottom-most first: where panels overlap, the later one
// lies above.
#include "platform/form.h"
#include "shell/event_log.h"

namespace velmora {

struct Form1Panels {
    explicit Form1Panels(Form& f) : f_(f) {
        for (Element* p : {&Picture1, &Picture12, &Picture13}) p->setBorder(false);
        // The radar works in its own units: 2000 across and 2000 down its inner area.
        Picture2.setScale(2115.0 / 2000, 1875.0 / 2000);
    }

    Form& f_;
    Element& Picture2 = f_.add(Kind::PicturePanel, "Picture2").place(7680, 0, 2175, 2055).setBackColor(0x000000);
    Element& Picture3 = f_.add(Kind::PicturePanel, "Picture3").place(7680, 2040, 2175, 1695).setBackColor(0x001000);
    Element& Picture4 = f_.add(Kind::PicturePanel, "Picture4").place(7680, 3720, 2175, 1215).setBackColor(0x001000);
    Element& Picture5 = f_.add(Kind::PicturePanel, "Picture5").place(7680, 4920, 2175, 975).setBackColor(0x001000);
    Element& Picture6 = f_.add(Kind::PicturePanel, "Picture6").place(7680, 5880, 2175, 375).setBackColor(0x000000);
    Element& Picture7 =
        f_.add(Kind::PicturePanel, "Picture7").place(0, 6240, 3975, 1095).setBackColor(0x000010).setForeColor(0x000040);
    Element& Picture8 = f_.add(Kind::PicturePanel, "Picture8").place(3960, 6240, 3735, 1095).setBackColor(0x000000);
    Element& Picture9 = f_.add(Kind::PicturePanel, "Picture9").place(7680, 6240, 2175, 1095).setBackColor(0x000010);
    Element& Picture12 =
        f_.add(Kind::PicturePanel, "Picture12").place(0, 5400, 7695, 855).setBackColor(0x000000).loadPicture();
    Element& Picture1 =
        f_.add(Kind::PicturePanel, "Picture1").place(0, 0, 7695, 5535).setBackColor(0x000000).loadPicture();
    Element& Text1 = f_.add(Kind::TextBox, "Text1")
                         .place(0, 7320, 9855, 1095)
                         .setBackColor(0x000000)
                         .setForeColor(0x00C000)
                         .setFont("ＭＳ Ｐゴシック", 8.25)
                         .setToolTipText("処理確認画面")
                         .setEnabled(false)
                         .setLineLimit(kLogLinesKept);
    Element& Picture13 =
        f_.add(Kind::PicturePanel, "Picture13").place(15240, 0, 7660, 6155).setVisible(false).loadPicture();
    Element& Picture10 = f_.add(Kind::PicturePanel, "Picture10").place(0, 9600, 9870, 7335).setBackColor(0x000000);
    Element& StatusBar1 = f_.add(Kind::StatusBar, "StatusBar1").place(0, 8400, 9840, 240);
    Element& Label54 = f_.add(Kind::Label, "Label54")
                           .place(10200, 2880, 255, 2415)
                           .setCaption("通常のサイズに戻して下さい。")
                           .setForeColor(0x0000C0);
    // The emergency hide's behaviour, "0", "1" or "2", kept out of sight.
    Element& Label24 = f_.add(Kind::Label, "Label24").place(9960, 4560, 255, 135).setCaption("0").setVisible(false);
    // The window's own icon, kept in a slot so that the size correction can restore it.
    ElementArray& Image16 = f_.array("Image16");
    Element& Image16_2 =
        f_.add(Kind::Image, Image16, 2).place(14400, 9600, 480, 480).setVisible(false).loadPicture();
    Element& Label56 = f_.add(Kind::Label, "Label56")
                           .place(2880, 8520, 3615, 255)
                           .setCaption("通常のサイズに戻しして下さい。")
                           .setForeColor(0x0000C0);
};

}  // namespace velmora
