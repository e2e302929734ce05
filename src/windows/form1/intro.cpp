/*
 * Builds what the intro, loading and farewell panel shows, together with the stores that feed it.
 * Elements given Picture10 as parent appear on the panel; the others sit hidden on the form
 * itself, at left 10200 or beyond, and hold pictures to be copied in. Single elements are made
 * inside the initializer and the larger arrays are filled afterwards, so the lamps can take their
 * look from a slot that already exists.
 */
#include "windows/form1/intro.h"

namespace velmora {

Form1Intro Form1Intro::build(Form& f, Element& Picture10) {
    // Initializers run in the order written, which must match the member order in the header. Each
    // member is a reference, so returning the struct copies no elements. Label71 is fetched by
    // name again for its two entries because n is not complete yet.
    Form1Intro n{
        .Image20 = f.array("Image20"),
        .Image46 = f.array("Image46"),
        .Image65 = f.array("Image65"),
        .Image45 = f.array("Image45"),
        .Image43 = f.add(Kind::Image, "Image43").place(10200, 9600, 9870, 7335).setVisible(false).loadPicture(),
        .Picture11 =
            f.add(Kind::PicturePanel, "Picture11", &Picture10).place(4440, 2520, 1215, 1095).setBackColor(0x000000),
        .Label52 = f.add(Kind::Label, "Label52", &Picture10)
                       .place(1440, 3720, 6975, 615)
                       .setCaption("Quorvel Prezents")
                       .setFont("Times New Roman", 24, true)
                       .setForeColor(0xFFFFFF)
                       .setAlignment(Alignment::Center)
                       .setVisible(false),
        .Label55 = f.add(Kind::Label, "Label55", &Picture10)
                       .place(1320, 3720, 7095, 615)
                       .setCaption("Quorvel Original Software")
                       .setFont("Times New Roman", 24)
                       .setForeColor(0x000000)
                       .setBackColor(0x000000)
                       .setAlignment(Alignment::Center)
                       .setVisible(false),
        .Image48 = f.array("Image48"),
        .Image63 =
            f.add(Kind::Image, "Image63", &Picture10).place(1440, 1680, 6825, 1950).setVisible(false).loadPicture(),
        .Image64 = f.array("Image64"),
        .Label71 = f.array("Label71"),
        .Label71_0 = f.add(Kind::Label, f.array("Label71"), 0, &Picture10)
                         .place(5760, 6600, 2205, 165)
                         .setBackStyle(1)
                         .setBackColor(0x000000)
                         .setVisible(false),
        .Label71_1 = f.add(Kind::Label, f.array("Label71"), 1, &Picture10)
                         .place(6840, 6600, 375, 255)
                         .setCaption("0%")
                         .setForeColor(0x808080)
                         .setAlignment(Alignment::Center)
                         .setVisible(false),
        .Image42 =
            f.add(Kind::Image, "Image42", &Picture10).place(2280, 2280, 6000, 2880).setVisible(false).loadPicture(),
    };

    // Index 3 and the range 24 to 97 have no slot, so code that cycles through the frames must
    // skip them.
    for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 98, 99})
        f.add(Kind::Image, n.Image20, i).place(10200, 0, 810, 810).setVisible(false).loadPicture();
    for (int i = 1; i <= 3; ++i)
        f.add(Kind::Image, n.Image46, i).place(11100, 0, 300, 450).setVisible(false).loadPicture();
    // Both fade steps share the rectangle of Image43, whose 9870 by 7335 size is also that of
    // Picture10, so swapping one for another does not change the picture's extent.
    for (int i = 0; i <= 1; ++i)
        f.add(Kind::Image, n.Image45, i).place(10200, 9600, 9870, 7335).setVisible(false).loadPicture();
    for (int i = 0; i <= 3; ++i)
        f.add(Kind::Image, n.Image65, i).place(11500, 0, 600, 450).setVisible(false).loadPicture();
    // Lefts follow 1320 * (i + 1): lamp 0 starts at 1320 and lamp 5 at 7920, with 720 free between
    // the 600-wide lamps. This loop must stay below the Image65 one, because each lamp starts with
    // the picture of Image65(0).
    const double lampLefts[] = {1320, 2640, 3960, 5280, 6600, 7920};
    for (int i = 0; i < 6; ++i)
        f.add(Kind::Image, n.Image64, i, &Picture10)
            .place(lampLefts[i], 4560, 600, 450)
            .setVisible(false)
            .showPictureOf(n.Image65[0]);
    // These two spots load no picture here; their 300 by 450 size equals that of the Image46
    // slots.
    f.add(Kind::Image, n.Image48, 0, &Picture10).place(5760, 2160, 300, 450);
    f.add(Kind::Image, n.Image48, 1, &Picture10).place(3480, 4320, 300, 450);
    return n;
}

}  // namespace velmora
