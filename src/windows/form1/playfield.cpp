/*
 * Builds what a running game shows: the ship and its shot, the sprites above them, the lower
 * strip's read-outs and the hidden picture slots. Each function creates its elements inside the
 * braces of a struct, whose initialisers run from top to bottom, so the order of the fields is
 * also the order of creation and thus of z-order. Form1Slots::build comes last of the four,
 * because it takes the other three groups and hands pictures to their elements.
 */
#include "windows/form1.h"
#include "windows/form1/ship.h"
#include "windows/form1/slots.h"
#include "windows/form1/sprites.h"
#include "windows/form1/strip.h"

#include <initializer_list>

namespace velmora {

namespace {

// Adds the next members of an image array at once, so that they take their
// z-order among the single elements declared around them.
ElementArray& images(Form& f, ElementArray& array, Element* container, double top, std::initializer_list<double> lefts,
                     double width, double height) {
    // The index is the array's size before the add, so each image gets the next free number: three
    // lefts on an empty array give 0, 1 and 2, and a second call carries on at 3. This relies on
    // indexes that run from 0 without gaps.
    for (double left : lefts)
        f.add(Kind::Image, array, static_cast<int>(array.members().size()), container).place(left, top, width, height);
    // Returning the array lets one call be the argument of another, which gives members of one
    // array different tops or sizes.
    return array;
}

}  // namespace

// Ship and shot share the start position 3600, 5000 and both start hidden; Ball1 is created second
// and so lies above the ship.
Form1Ship Form1Ship::build(Form& f, Element& Picture1) {
    return Form1Ship{
        .Image12 =
            f.add(Kind::Image, "Image12", &Picture1).place(3600, 5000, 165, 255).setVisible(false).setEnabled(false),
        .Ball1 = f.add(Kind::Image, "Ball1", &Picture1).place(3600, 5000, 195, 330).setVisible(false),
    };
}

// In the nested call for Image76 the inner one runs first, so the balloon at left 840 becomes
// member 0 and the one at 3600 member 1; swapping the two would swap the speakers.
Form1Sprites Form1Sprites::build(Form& f, Element& Picture1) {
    return Form1Sprites{
        .Image1 = images(f, f.array("Image1"), &Picture1, 1440,
                         {1560, 3360, 4560, 3960, 2760, 2160, 5160, 5760, 960, 6360}, 255, 375),
        .Image7 = images(f, f.array("Image7"), &Picture1, 840, {3960, 3360, 4560, 2760, 2160, 5160}, 255, 495),
        .Image6 = f.add(Kind::Image, "Image6", &Picture1).place(3600, 120, 375, 495),
        .Image9 = images(f, f.array("Image9"), &Picture1, 400, {1400, 2000, 5400, 6000}, 255, 375),
        .Image50 = f.add(Kind::Image, "Image50", &Picture1).place(4320, 6120, 165, 225),
        .Image52 = f.add(Kind::Image, "Image52", &Picture1).place(4680, 6000, 270, 450),
        .Image75 = f.add(Kind::Image, "Image75", &Picture1).place(2760, 6000, 375, 255),
        .Image76 = images(f, images(f, f.array("Image76"), &Picture1, 6840, {840}, 3495, 1290), &Picture1, 6720, {3600},
                          3495, 1350),
        .Image71 = images(f, f.array("Image71"), &Picture1, 0, {0, 7400}, 195, 225),
        .Image21 = f.add(Kind::Image, "Image21", &Picture1)
                       .place(2160, 2520, 3150, 600)
                       .setVisible(false)
                       .setEnabled(false)
                       .loadPicture(),
    };
}

// Image47(0) goes to kParked and Image47(1) to top 120, so the HIT lamp starts dim. The grid rules
// run through the gaps between the Image51 marks: the first mark ends at 5040 + 165 = 5205, the
// next begins at 5280, and Line30 stands between them at 5235.
Form1Strip Form1Strip::build(Form& f, Element& Picture12) {
    return Form1Strip{
        .Image38 = images(f, f.array("Image38"), &Picture12, 120, {330, 630, 930, 1245, 1560, 1860}, 210, 330),
        .Image39 = images(f, f.array("Image39"), &Picture12, 480,
                          {120, 330, 525, 720, 930, 1125, 1320, 1530, 1725, 1920, 2130}, 150, 255),
        .Image47 = images(f, images(f, f.array("Image47"), &Picture12, kParked, {2640}, 1200, 675), &Picture12, 120,
                          {2640}, 1200, 675),
        .Label26 = f.add(Kind::Label, "Label26", &Picture12)
                       .place(3720, 480, 1215, 255)
                       .setCaption("-STANDBY-")
                       .setForeColor(0x505000),
        .Label27 = f.add(Kind::Label, "Label27", &Picture12)
                       .place(3720, 240, 1215, 255)
                       .setCaption("-LUNCH-")
                       .setForeColor(0x505000),
        .Image51 = images(f, images(f, f.array("Image51"), &Picture12, 480, {5040, 5280, 5520}, 165, 225), &Picture12,
                          240, {5040, 5280, 5520}, 165, 225),
        .Line29 = f.add(Kind::Line, "Line29", &Picture12).setLine(5040, 465, 5720, 465).setVisible(false),
        .Line30 = f.add(Kind::Line, "Line30", &Picture12).setLine(5235, 240, 5235, 720).setVisible(false),
        .Line31 = f.add(Kind::Line, "Line31", &Picture12).setLine(5475, 240, 5475, 720).setVisible(false),
        .Label12 = f.add(Kind::Label, "Label12").place(15080, 120, 1575, 375).setCaption("0").setVisible(false),
    };
}

Form1Slots Form1Slots::build(Form& f, Element& Picture7, Form1Ship& ship, Form1Sprites& sprites, Form1Strip& strip) {
    // The arrays are only fetched here and filled below, since their members differ in size,
    // container or index.
    Form1Slots s{
        .Image2 = f.add(Kind::Image, "Image2", &Picture7).place(1920, 640, 165, 225),
        .Image3 = f.add(Kind::Image, "Image3").place(10200, 0, 165, 225),
        .Image4 = f.add(Kind::Image, "Image4").place(10400, 0, 165, 225),
        .Image5 = f.add(Kind::Image, "Image5", &Picture7).place(1920, 120, 165, 225),
        .Image8 = f.array("Image8"),
        .Image10 = f.add(Kind::Image, "Image10").place(10800, 0, 165, 225),
        .Image11 = f.add(Kind::Image, "Image11").place(11000, 0, 165, 225),
        .Image13 = f.array("Image13"),
        .Image49 = f.array("Image49"),
        .Image36 = f.array("Image36"),
        .Image37 = f.array("Image37"),
        .Image26 = f.array("Image26"),
        .Image74 = f.array("Image74"),
        .Image44 = f.add(Kind::Image, "Image44").place(10200, 4560, 7650, 6150),
        .Image59 = f.add(Kind::Image, "Image59").place(10200, 10800, 7650, 915),
    };

    // The slots are never seen: hidden, and parked outside the window unless they double as legend icons.
    for (Element* e : {&s.Image3, &s.Image4, &s.Image10, &s.Image11, &s.Image44, &s.Image59, &s.Image2, &s.Image5})
        e->setVisible(false).loadPicture();
    f.add(Kind::Image, s.Image8, 0).place(10600, 0, 165, 225).setVisible(false).loadPicture();
    // Doubles as the type-B legend icon of the level panel.
    f.add(Kind::Image, s.Image8, 1, &Picture7).place(1920, 380, 165, 225).setVisible(false).loadPicture();
    f.add(Kind::Image, s.Image13, 0).place(10200, 300, 75, 300).setVisible(false).loadPicture();
    f.add(Kind::Image, s.Image13, 1).place(10400, 300, 75, 300).setVisible(false).loadPicture();
    f.add(Kind::Image, s.Image13, 2).place(10600, 300, 375, 375).setVisible(false).loadPicture();
    // Members 0 to 2 have the 165 by 225 size of Image50 and members 3 to 5 the 270 by 450 size of
    // Image52, the sprites that show these pictures.
    for (int i = 0; i <= 5; ++i) {
        bool powerCharacter = i >= 3;
        f.add(Kind::Image, s.Image49, i)
            .place(10200 + 300 * i, 720, powerCharacter ? 270 : 165, powerCharacter ? 450 : 225)
            .setVisible(false)
            .loadPicture();
    }
    for (int i = 0; i <= 10; ++i)
        f.add(Kind::Image, s.Image36, i).place(10200 + 240 * i, 1200, 210, 330).setVisible(false).loadPicture();
    for (int i = 0; i <= 15; ++i)
        f.add(Kind::Image, s.Image37, i).place(10200 + 180 * i, 1560, 150, 255).setVisible(false).loadPicture();
    // Member 10 is not created: the blank is 11, so code that picks a level number must not ask
    // for 10. The position uses i - 1, which puts 1 at 10200 and 11 at 13500.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11})
        f.add(Kind::Image, s.Image26, i).place(10200 + 330 * (i - 1), 1860, 300, 450).setVisible(false).loadPicture();
    for (int i = 0; i <= 1; ++i)
        f.add(Kind::Image, s.Image74, i).place(10200, 2400 + 1080 * i, 3495, 990).setVisible(false).loadPicture();

    // Copying has to wait until the slots above have loaded their pictures. Sprites are told apart
    // by picture identity, so these three take the slot's picture instead of loading their own:
    // Image50 starts as Image49(0), the 10-mark can.
    ship.Ball1.showPictureOf(s.Image13[1]);
    sprites.Image50.showPictureOf(s.Image49[0]);
    sprites.Image52.showPictureOf(s.Image49[3]);
    for (auto& [i, e] : sprites.Image76.members()) e->setVisible(false).setEnabled(false).loadPicture();
    for (auto& [i, e] : sprites.Image71.members()) e->setVisible(false).loadPicture();
    // Unlike the two loops above, this one leaves visibility alone: which lamp picture is seen
    // depends on which member is parked.
    for (auto& [i, e] : strip.Image47.members()) e->loadPicture();
    return s;
}

}  // namespace velmora
