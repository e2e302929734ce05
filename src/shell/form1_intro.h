/*
 * Builds the elements of the panel Picture10 and the hidden slots that feed them. As in the
 * cockpit, the member initialisers run first and the constructor body second, so elements added in
 * the body come after all the members in the drawing order. Most elements start hidden, and no
 * timing or sequence is handled here.
 */
#pragma once
// The intro, loading and farewell panel Picture10 and the slots its script
// copies pictures from.
#include "shell/form1_panels.h"

namespace velmora {

struct Form1Intro {
    Form1Intro(Form& f, Form1Panels& p) : f_(f), p_(p) {
        // The indexes have gaps: 3 is not created, and 98 and 99 stand apart from the run that
        // ends at 23. Code that walks this array cannot assume a closed range.
        for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 98, 99})
            f_.add(Kind::Image, Image20, i).place(10200, 0, 810, 810).setVisible(false).loadPicture();
        for (int i = 1; i <= 3; ++i)
            f_.add(Kind::Image, Image46, i).place(11100, 0, 300, 450).setVisible(false).loadPicture();
        // Both slots have the same place and size as Image43, 9870 by 7335.
        for (int i = 0; i <= 1; ++i)
            f_.add(Kind::Image, Image45, i).place(10200, 9600, 9870, 7335).setVisible(false).loadPicture();
        for (int i = 0; i <= 3; ++i)
            f_.add(Kind::Image, Image65, i).place(11500, 0, 600, 450).setVisible(false).loadPicture();
        const double lampLefts[] = {1320, 2640, 3960, 5280, 6600, 7920};
        // Image65 has to be filled first, because each lamp copies Image65[0] here. Lamps and
        // slots are both 600 by 450, and the lamps stand 1320 apart.
        for (int i = 0; i < 6; ++i)
            f_.add(Kind::Image, Image64, i, &p_.Picture10)
                .place(lampLefts[i], 4560, 600, 450)
                .setVisible(false)
                .showPictureOf(Image65[0]);
        // Both images get no picture here. Their 300 by 450 size equals that of the Image46 slots.
        f_.add(Kind::Image, Image48, 0, &p_.Picture10).place(5760, 2160, 300, 450);
        f_.add(Kind::Image, Image48, 1, &p_.Picture10).place(3480, 4320, 300, 450);
    }

    Form& f_;
    Form1Panels& p_;
    ElementArray& Image20 = f_.array("Image20");
    ElementArray& Image46 = f_.array("Image46");
    ElementArray& Image65 = f_.array("Image65");
    ElementArray& Image45 = f_.array("Image45");
    Element& Image43 = f_.add(Kind::Image, "Image43").place(10200, 9600, 9870, 7335).setVisible(false).loadPicture();

    Element& Picture11 =
        f_.add(Kind::PicturePanel, "Picture11", &p_.Picture10).place(4440, 2520, 1215, 1095).setBackColor(0x000000);
    Element& Label52 = f_.add(Kind::Label, "Label52", &p_.Picture10)
                           .place(1440, 3720, 6975, 615)
                           .setCaption("Quorvel Prezents")
                           .setFont("Times New Roman", 24, true)
                           .setForeColor(0xFFFFFF)
                           .setAlignment(Alignment::Center)
                           .setVisible(false);
    // Covers nearly the same area as Label52, so showing both at once would overlay their texts.
    // Its text colour starts at 0x000000.
    Element& Label55 = f_.add(Kind::Label, "Label55", &p_.Picture10)
                           .place(1320, 3720, 7095, 615)
                           .setCaption("Quorvel Original Software")
                           .setFont("Times New Roman", 24)
                           .setForeColor(0x000000)
                           .setBackColor(0x000000)
                           .setAlignment(Alignment::Center)
                           .setVisible(false);
    ElementArray& Image48 = f_.array("Image48");
    Element& Image63 =
        f_.add(Kind::Image, "Image63", &p_.Picture10).place(1440, 1680, 6825, 1950).setVisible(false).loadPicture();
    ElementArray& Image64 = f_.array("Image64");
    ElementArray& Label71 = f_.array("Label71");
    // Label71_1 is declared after this strip and stands within its width, so the percentage lies
    // in front of it.
    Element& Label71_0 = f_.add(Kind::Label, Label71, 0, &p_.Picture10)
                             .place(5760, 6600, 2205, 165)
                             .setBackStyle(1)
                             .setBackColor(0x000000)
                             .setVisible(false);
    Element& Label71_1 = f_.add(Kind::Label, Label71, 1, &p_.Picture10)
                             .place(6840, 6600, 375, 255)
                             .setCaption("0%")
                             .setForeColor(0x808080)
                             .setAlignment(Alignment::Center)
                             .setVisible(false);
    Element& Image42 =
        f_.add(Kind::Image, "Image42", &p_.Picture10).place(2280, 2280, 6000, 2880).setVisible(false).loadPicture();
};

}  // namespace velmora
