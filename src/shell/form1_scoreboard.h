#pragma once
// The score board screen on the playfield and its picture slots. The board
// reuses eleven display slots for everything it shows, so that leaving it
// only has to clear those; the pictures they show are copied from the slots
// below, which the sequence compares by identity (the rank picture).
#include "shell/form1_panels.h"

#include <cstdint>

namespace velmora {

struct Form1Scoreboard {
    Form1Scoreboard(Form& f, Form1Panels& p) : f_(f), p_(p) {
        // Not in use: parked beside the playfield, hidden.
        for (int i = 0; i <= 10; ++i)
            f_.add(Kind::Image, Image56, i, &p_.Picture1).place(8040, 240, 1350, 1800).setVisible(false);
        f_.add(Kind::Image, Image67, 1).place(18000, 0, 1815, 495).setVisible(false).loadPicture();
        f_.add(Kind::Image, Image57, 0).place(18000, 600, 7875, 5550).setVisible(false).loadPicture();
        f_.add(Kind::Image, Image57, 1).place(18000, 6300, 7875, 1200).setVisible(false).loadPicture();
        for (int d = 0; d <= 9; ++d) {
            f_.add(Kind::Image, Image53, d).place(18000 + 1500 * d, 7600, 1350, 1800).setVisible(false).loadPicture();
            f_.add(Kind::Image, Image68, d).place(18000 + 1500 * d, 9500, 1350, 1800).setVisible(false).loadPicture();
        }
        f_.add(Kind::Image, Image53, 11).place(18000, 11400, 3615, 900).setVisible(false).loadPicture();
        f_.add(Kind::Image, Image53, 12).place(18000, 12400, 8100, 750).setVisible(false).loadPicture();
        f_.add(Kind::Image, Image68, 10).place(22000, 11400, 3615, 1200).setVisible(false).loadPicture();
        // Rank pictures: legend, pilot and rookie by index; the ace is Image61(1).
        const double rankSizes[3][2] = {{3900, 1500}, {1530, 1800}, {2640, 1800}};
        for (int i = 0; i <= 2; ++i)
            f_.add(Kind::Image, Image69, i)
                .place(26500 + 4000 * i, 600, rankSizes[i][0], rankSizes[i][1])
                .setVisible(false)
                .loadPicture();
        f_.add(Kind::Image, Image61, 1).place(26500, 2600, 2250, 1200).setVisible(false).loadPicture();
        for (Element* e : {&Image55, &Image54, &Image62, &Image60}) e->loadPicture();

        f_.variable("highScore", highScore);
        f_.variable("scoreBoardTick", scoreBoardTick);
    }

    Form& f_;
    Form1Panels& p_;

    // Display slots: 0 title, 1 to 6 digits (6 the units), 7 banner, 8 rank, 9 top-level badge.
    ElementArray& Image56 = f_.array("Image56");
    Element& Image60 = f_.add(Kind::Image, "Image60", &p_.Picture1).place(2160, 4690, 450, 300).setVisible(false);
    ElementArray& Label22 = f_.array("Label22");
    Element& Label22_0 = f_.add(Kind::Label, Label22, 0, &p_.Picture1)
                             .place(2640, 4670, 1695, 375)
                             .setCaption("High Score:")
                             .setFont("Arial", 14.25, true)
                             .setForeColor(0x80B0CC)
                             .setVisible(false)
                             .setEnabled(false);
    Element& Label22_1 = f_.add(Kind::Label, Label22, 1, &p_.Picture1)
                             .place(4200, 4670, 1095, 375)
                             .setCaption("0")
                             .setFont("Arial", 15, true)
                             .setAlignment(Alignment::Right)
                             .setForeColor(0x90A0CC)
                             .setVisible(false)
                             .setEnabled(false);
    // The back button; only index 0 is ever on the strip.
    ElementArray& Image67 = f_.array("Image67");
    Element& Image67_0 = f_.add(Kind::Image, Image67, 0, &p_.Picture12)
                             .place(5160, 120, 1815, 495)
                             .setMousePointer(Pointer::Custom)
                             .setVisible(false)
                             .setEnabled(false);

    // The best score as text, outside the window.
    Element& Label21 = f_.add(Kind::Label, "Label21").place(15080, 600, 1575, 375).setCaption("0").setVisible(false);

    // Picture slots.
    ElementArray& Image57 = f_.array("Image57");
    Element& Image55 = f_.add(Kind::Image, "Image55").place(10200, 12000, 7875, 5550).setVisible(false);
    Element& Image54 = f_.add(Kind::Image, "Image54").place(10200, 17700, 7875, 1200).setVisible(false);
    ElementArray& Image53 = f_.array("Image53");
    ElementArray& Image68 = f_.array("Image68");
    ElementArray& Image69 = f_.array("Image69");
    ElementArray& Image61 = f_.array("Image61");
    Element& Image62 = f_.add(Kind::Image, "Image62").place(26500, 4000, 2460, 900).setVisible(false);

    // Window-level variables.
    std::int32_t highScore = 0;
    std::int16_t scoreBoardTick = 0;
};

}  // namespace velmora
