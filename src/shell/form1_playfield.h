#pragma once
// The playfield sprites, the lower strip's game read-outs and the picture
// slots the game copies its pictures from. The game compares pictures by
// identity, so every element that starts out showing a slot's picture copies
// it instead of loading artwork of its own.
#include "shell/form1_panels.h"

#include <initializer_list>

namespace velmora {

struct Form1Playfield {
    Form1Playfield(Form& f, Form1Panels& p) : f_(f), p_(p) {
        // The slots are never seen: hidden, and parked outside the window unless they double as legend icons.
        for (Element* e : {&Image3, &Image4, &Image10, &Image11, &Image44, &Image59, &Image2, &Image5})
            e->setVisible(false).loadPicture();
        f_.add(Kind::Image, Image8, 0).place(10600, 0, 165, 225).setVisible(false).loadPicture();
        // Doubles as the type-B legend icon of the level panel.
        f_.add(Kind::Image, Image8, 1, &p_.Picture7).place(1920, 380, 165, 225).setVisible(false).loadPicture();
        f_.add(Kind::Image, Image13, 0).place(10200, 300, 75, 300).setVisible(false).loadPicture();
        f_.add(Kind::Image, Image13, 1).place(10400, 300, 75, 300).setVisible(false).loadPicture();
        f_.add(Kind::Image, Image13, 2).place(10600, 300, 375, 375).setVisible(false).loadPicture();
        for (int i = 0; i <= 5; ++i) {
            bool powerCharacter = i >= 3;
            f_.add(Kind::Image, Image49, i)
                .place(10200 + 300 * i, 720, powerCharacter ? 270 : 165, powerCharacter ? 450 : 225)
                .setVisible(false)
                .loadPicture();
        }
        for (int i = 0; i <= 10; ++i)
            f_.add(Kind::Image, Image36, i).place(10200 + 240 * i, 1200, 210, 330).setVisible(false).loadPicture();
        for (int i = 0; i <= 15; ++i)
            f_.add(Kind::Image, Image37, i).place(10200 + 180 * i, 1560, 150, 255).setVisible(false).loadPicture();
        for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11})
            f_.add(Kind::Image, Image26, i)
                .place(10200 + 330 * (i - 1), 1860, 300, 450)
                .setVisible(false)
                .loadPicture();
        for (int i = 0; i <= 1; ++i)
            f_.add(Kind::Image, Image74, i).place(10200, 2400 + 1080 * i, 3495, 990).setVisible(false).loadPicture();

        Ball1.showPictureOf(Image13[1]);
        Image50.showPictureOf(Image49[0]);
        Image52.showPictureOf(Image49[3]);
        for (auto& [i, e] : Image76.members()) e->setVisible(false).setEnabled(false).loadPicture();
        for (auto& [i, e] : Image71.members()) e->setVisible(false).loadPicture();
        for (auto& [i, e] : Image47.members()) e->loadPicture();
    }

    Form& f_;
    Form1Panels& p_;

    // Playfield, bottom-most first: balloons and the start banner lie above the sprites.
    Element& Image12 =
        f_.add(Kind::Image, "Image12", &p_.Picture1).place(3600, 5000, 165, 255).setVisible(false).setEnabled(false);
    Element& Ball1 = f_.add(Kind::Image, "Ball1", &p_.Picture1).place(3600, 5000, 195, 330).setVisible(false);
    ElementArray& Image1 = images(f_.array("Image1"), &p_.Picture1, 1440,
                                  {1560, 3360, 4560, 3960, 2760, 2160, 5160, 5760, 960, 6360}, 255, 375);
    ElementArray& Image7 =
        images(f_.array("Image7"), &p_.Picture1, 840, {3960, 3360, 4560, 2760, 2160, 5160}, 255, 495);
    Element& Image6 = f_.add(Kind::Image, "Image6", &p_.Picture1).place(3600, 120, 375, 495);
    ElementArray& Image9 = images(f_.array("Image9"), &p_.Picture1, 400, {1400, 2000, 5400, 6000}, 255, 375);
    Element& Image50 = f_.add(Kind::Image, "Image50", &p_.Picture1).place(4320, 6120, 165, 225);
    Element& Image52 = f_.add(Kind::Image, "Image52", &p_.Picture1).place(4680, 6000, 270, 450);
    Element& Image75 = f_.add(Kind::Image, "Image75", &p_.Picture1).place(2760, 6000, 375, 255);
    // The leader's balloon, then the pilot's.
    ElementArray& Image76 = images(images(f_.array("Image76"), &p_.Picture1, 6840, {840}, 3495, 1290),
                                   &p_.Picture1, 6720, {3600}, 3495, 1350);
    ElementArray& Image71 = images(f_.array("Image71"), &p_.Picture1, 0, {0, 7400}, 195, 225);
    Element& Image21 = f_.add(Kind::Image, "Image21", &p_.Picture1)
                           .place(2160, 2520, 3150, 600)
                           .setVisible(false)
                           .setEnabled(false)
                           .loadPicture();

    // Lower strip, bottom-most first: the reserve grid lies over the reserve marks.
    ElementArray& Image38 =
        images(f_.array("Image38"), &p_.Picture12, 120, {330, 630, 930, 1245, 1560, 1860}, 210, 330);
    ElementArray& Image39 = images(f_.array("Image39"), &p_.Picture12, 480,
                                   {120, 330, 525, 720, 930, 1125, 1320, 1530, 1725, 1920, 2130}, 150, 255);
    // HIT lamp: the lit one parked, the dim one in place.
    ElementArray& Image47 = images(images(f_.array("Image47"), &p_.Picture12, 10000, {2640}, 1200, 675),
                                   &p_.Picture12, 120, {2640}, 1200, 675);
    Element& Label26 = f_.add(Kind::Label, "Label26", &p_.Picture12)
                           .place(3720, 480, 1215, 255)
                           .setCaption("-STANDBY-")
                           .setForeColor(0x505000);
    Element& Label27 = f_.add(Kind::Label, "Label27", &p_.Picture12)
                           .place(3720, 240, 1215, 255)
                           .setCaption("-LUNCH-")
                           .setForeColor(0x505000);
    // Indexes 0 to 2 for the N key on the lower row, 3 to 5 for the M key above them.
    ElementArray& Image51 = images(images(f_.array("Image51"), &p_.Picture12, 480, {5040, 5280, 5520}, 165, 225),
                                   &p_.Picture12, 240, {5040, 5280, 5520}, 165, 225);
    Element& Line29 = f_.add(Kind::Line, "Line29", &p_.Picture12).setLine(5040, 465, 5720, 465).setVisible(false);
    Element& Line30 = f_.add(Kind::Line, "Line30", &p_.Picture12).setLine(5235, 240, 5235, 720).setVisible(false);
    Element& Line31 = f_.add(Kind::Line, "Line31", &p_.Picture12).setLine(5475, 240, 5475, 720).setVisible(false);

    // The score lives in this caption, outside the window.
    Element& Label12 = f_.add(Kind::Label, "Label12").place(15080, 120, 1575, 375).setCaption("0").setVisible(false);

    // Picture slots. Image2, Image5 and Image8(1) double as the legend icons of the level panel.
    Element& Image2 = f_.add(Kind::Image, "Image2", &p_.Picture7).place(1920, 640, 165, 225);
    Element& Image3 = f_.add(Kind::Image, "Image3").place(10200, 0, 165, 225);
    Element& Image4 = f_.add(Kind::Image, "Image4").place(10400, 0, 165, 225);
    Element& Image5 = f_.add(Kind::Image, "Image5", &p_.Picture7).place(1920, 120, 165, 225);
    ElementArray& Image8 = f_.array("Image8");
    Element& Image10 = f_.add(Kind::Image, "Image10").place(10800, 0, 165, 225);
    Element& Image11 = f_.add(Kind::Image, "Image11").place(11000, 0, 165, 225);
    ElementArray& Image13 = f_.array("Image13");
    ElementArray& Image49 = f_.array("Image49");
    ElementArray& Image36 = f_.array("Image36");
    ElementArray& Image37 = f_.array("Image37");
    ElementArray& Image26 = f_.array("Image26");
    ElementArray& Image74 = f_.array("Image74");
    Element& Image44 = f_.add(Kind::Image, "Image44").place(10200, 4560, 7650, 6150);
    Element& Image59 = f_.add(Kind::Image, "Image59").place(10200, 10800, 7650, 915);

private:
    // Adds the next members of an image array at once, so that they take their
    // z-order among the single elements declared around them.
    ElementArray& images(ElementArray& array, Element* container, double top, std::initializer_list<double> lefts,
                         double width, double height) {
        for (double left : lefts)
            f_.add(Kind::Image, array, static_cast<int>(array.members().size()), container)
                .place(left, top, width, height);
        return array;
    }
};

}  // namespace velmora
