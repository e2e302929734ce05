/*
 * Builds the score board from two kinds of element: those shown on the playfield and the strip,
 * and window-level slots that only hold pictures for them. All of them start hidden, so opening
 * the board means copying slot pictures into the Image56 images and showing those, while leaving
 * it puts back the title backgrounds kept in Image55 and Image54. The best score and the step
 * counter of the game-over sequence are form variables that start at 0.
 */
#include "windows/form1/scoreboard.h"

namespace velmora {

Form1Scoreboard Form1Scoreboard::build(Form& f, Element& Picture1, Element& Picture12) {
    Form1Scoreboard s{
        .Image56 = f.array("Image56"),
        .Image60 = f.add(Kind::Image, "Image60", &Picture1).place(2160, 4690, 450, 300).setVisible(false),
        .Label22 = f.array("Label22"),
        .Label22_0 = f.add(Kind::Label, f.array("Label22"), 0, &Picture1)
                         .place(2640, 4670, 1695, 375)
                         .setCaption("High Score:")
                         .setFont("Arial", 14.25, true)
                         .setForeColor(0x80B0CC)
                         .setVisible(false)
                         .setEnabled(false),
        .Label22_1 = f.add(Kind::Label, f.array("Label22"), 1, &Picture1)
                         .place(4200, 4670, 1095, 375)
                         .setCaption("0")
                         .setFont("Arial", 15, true)
                         .setAlignment(Alignment::Right)
                         .setForeColor(0x90A0CC)
                         .setVisible(false)
                         .setEnabled(false),
        .Image67 = f.array("Image67"),
        .Image67_0 = f.add(Kind::Image, f.array("Image67"), 0, &Picture12)
                         .place(5160, 120, 1815, 495)
                         .setMousePointer(Pointer::Custom)
                         .setVisible(false)
                         .setEnabled(false),
        .Label21 = f.add(Kind::Label, "Label21").place(15080, 600, 1575, 375).setCaption("0").setVisible(false),
        .Image57 = f.array("Image57"),
        .Image55 = f.add(Kind::Image, "Image55").place(10200, 12000, 7875, 5550).setVisible(false),
        .Image54 = f.add(Kind::Image, "Image54").place(10200, 17700, 7875, 1200).setVisible(false),
        .Image53 = f.array("Image53"),
        .Image68 = f.array("Image68"),
        .Image69 = f.array("Image69"),
        .Image61 = f.array("Image61"),
        .Image62 = f.add(Kind::Image, "Image62").place(26500, 4000, 2460, 900).setVisible(false),
        .highScore = f.newVariable<std::int32_t>("highScore", 0),
        .scoreBoardTick = f.newVariable<std::int16_t>("scoreBoardTick", 0),
    };

    // Not in use: parked beside the playfield, hidden.
    for (int i = 0; i <= 10; ++i)
        f.add(Kind::Image, s.Image56, i, &Picture1).place(8040, 240, 1350, 1800).setVisible(false);
    // Has the same 1815 by 495 size as the button Image67(0), which is given no picture of its own
    // in this function.
    f.add(Kind::Image, s.Image67, 1).place(18000, 0, 1815, 495).setVisible(false).loadPicture();
    // The two board backgrounds match the title's Image55 (7875 by 5550) and Image54 (7875 by
    // 1200) in size, so one can replace the other without a resize.
    f.add(Kind::Image, s.Image57, 0).place(18000, 600, 7875, 5550).setVisible(false).loadPicture();
    f.add(Kind::Image, s.Image57, 1).place(18000, 6300, 7875, 1200).setVisible(false).loadPicture();
    // In both sets the index is the digit itself, so a 7 is Image53(7) or Image68(7). The 1350 by
    // 1800 size is that of the Image56 display slots.
    for (int d = 0; d <= 9; ++d) {
        f.add(Kind::Image, s.Image53, d).place(18000 + 1500 * d, 7600, 1350, 1800).setVisible(false).loadPicture();
        f.add(Kind::Image, s.Image68, d).place(18000 + 1500 * d, 9500, 1350, 1800).setVisible(false).loadPicture();
    }
    // The title's index differs between the sets: 11 here, with no member 10, but 10 in Image68.
    // Code that switches sets must switch the title index as well.
    f.add(Kind::Image, s.Image53, 11).place(18000, 11400, 3615, 900).setVisible(false).loadPicture();
    f.add(Kind::Image, s.Image53, 12).place(18000, 12400, 8100, 750).setVisible(false).loadPicture();
    f.add(Kind::Image, s.Image68, 10).place(22000, 11400, 3615, 1200).setVisible(false).loadPicture();
    // Rank pictures: legend, pilot and rookie by index; the ace is Image61(1).
    const double rankSizes[3][2] = {{3900, 1500}, {1530, 1800}, {2640, 1800}};
    for (int i = 0; i <= 2; ++i)
        f.add(Kind::Image, s.Image69, i)
            .place(26500 + 4000 * i, 600, rankSizes[i][0], rankSizes[i][1])
            .setVisible(false)
            .loadPicture();
    // Member 1 is the only one created, so Image61 must not be indexed from 0 like Image69.
    f.add(Kind::Image, s.Image61, 1).place(26500, 2600, 2250, 1200).setVisible(false).loadPicture();
    for (Element* e : {&s.Image55, &s.Image54, &s.Image62, &s.Image60}) e->loadPicture();
    return s;
}

}  // namespace velmora
