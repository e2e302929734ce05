#pragma once
// The ten machines of the machine select: graphical option buttons on the
// playfield, and the screen's heading.
#include "shell/form1_panels.h"

namespace velmora {

struct Form1Machines {
    Form1Machines(Form& f, Form1Panels& p) : f_(f), p_(p) {
        const char* names[] = {"Rainbow", "Black", "Hart", "Space", "F88", "Disk", "Computer", "Drink", "Tarn", "Bold"};
        for (int i = 0; i < 10; ++i) {
            bool small = i == 4 || i == 9;  // "F88" and "Bold" need the smaller face
            f_.add(Kind::OptionButton, Option1, i, &p_.Picture1)
                .place(240 + 1440 * (i % 5), i < 5 ? 2280 : 3240, 1335, 855)
                .setCaption(names[i])
                .setBackColor(0x404040)
                .setForeColor(0xC0C0C0)
                .setFont("ＭＳ Ｐゴシック", small ? 9.75 : 11.25, true)
                .setMousePointer(Pointer::Custom)
                .setVisible(false)
                .setEnabled(false);
            // The machine's own picture is the ship's size, not the button's.
            Element& button = Option1[i];
            button.setPicture(Picture::load(button.fullName(), artworkName("Option1", i), 165, 255));
        }
    }

    Form& f_;
    Form1Panels& p_;
    ElementArray& Option1 = f_.array("Option1");
    Element& Label31 = f_.add(Kind::Label, "Label31", &p_.Picture1)
                           .place(1440, 1320, 4815, 615)
                           .setCaption("Machine Select")
                           .setForeColor(0xC0FFC0)
                           .setFont("ＭＳ Ｐゴシック", 26.25)
                           .setAlignment(Alignment::Center)
                           .setVisible(false);
};

}  // namespace velmora
