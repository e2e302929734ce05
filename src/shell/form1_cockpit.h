/*
 * Creates the cockpit elements on the panels of Form1Panels and gives them their starting look.
 * The work runs in two stages. First the member initialisers add elements in declaration order,
 * which settles what is drawn over what. Then the constructor body adds the hidden picture slots
 * and the Line25 lines, and finishes the members that need a slot's picture or a table of
 * positions. Moving a member therefore changes the drawing order, and moving a step of the body
 * can copy a picture before its slot is loaded.
 */
#pragma once
// The cockpit instruments beside and below the playfield, the two attack
// elements drawn on the playfield, and the hidden slots the instruments copy
// their pictures from. Arrays inside panels are built where they stand in the
// member list, so that their place in the drawing order is kept.
#include "shell/form1_panels.h"

namespace velmora {

struct Form1Cockpit {
    // All members below are initialised before this body runs, so it can use elements such as
    // Image72 and arrays such as Image15 although they are declared further down.
    Form1Cockpit(Form& f, Form1Panels& p) : f_(f), p_(p) {
        // The hidden slots share the left position 12400 and are stacked downwards by kind without
        // overlap. The five lamp rows, for example, start at 300, 700, 1100, 1500 and 1900 and end
        // at 2200, just above Image28 at 2300. Slots added by the same loop to the same array lie
        // on top of each other, which does not show because they are invisible.
        for (int i = 0; i <= 3; ++i)
            f_.add(Kind::Image, Image15, i).place(12400, 0, 150, 150).setVisible(false).loadPicture();
        // The order of this table matters twice. Here k chooses the row, and the status lamp loop
        // further down uses the same k to pair Image22 with Image30, Image24 with Image31, Image25
        // with Image32, Image23 with Image33 and Image35 with Image34.
        ElementArray* lampSlots[] = {&Image30, &Image31, &Image32, &Image33, &Image34};
        for (int k = 0; k < 5; ++k)
            for (int i = 0; i <= 1; ++i)
                f_.add(Kind::Image, *lampSlots[k], i)
                    .place(12400, 300 + 400 * k, 600, 300)
                    .setVisible(false)
                    .loadPicture();
        for (int i : {0, 1, 2, 3, 4, 5, 8})
            f_.add(Kind::Image, Image70, i).place(12400, 3100, 600, 600).setVisible(false).loadPicture();
        // Indexes 2, 6 and 7 are left out because the members Image41_2, Image41_6 and Image41_7
        // have already added them on Picture9. The slots have the same 1200 by 270 size as those
        // three.
        for (int i : {0, 1, 3, 4})
            f_.add(Kind::Image, Image41, i).place(12400, 3800, 1200, 270).setVisible(false).loadPicture();
        for (int i = 0; i <= 1; ++i)
            f_.add(Kind::Image, Image73, i).place(12400, 4200, 1200, 1200).setVisible(false).loadPicture();
        // The two Image78 slots are added one by one because their heights differ, 750 against
        // 1950.
        f_.add(Kind::Image, Image78, 0).place(12400, 5500, 2250, 750).setVisible(false).loadPicture();
        f_.add(Kind::Image, Image78, 1).place(12400, 6400, 2250, 1950).setVisible(false).loadPicture();

        // These copies must come after the loops above, which create and load Image70[5],
        // Image78[0] and Image15[0]. The three members were added without a picture of their own.
        Image72.showPictureOf(Image70[5]);
        Image77.showPictureOf(Image78[0]);
        Image14.showPictureOf(Image15[0]);

        // The labels are listed from top to bottom, not by number, and the tables share one index:
        // at i = 1, Label41 gets the caption "0" at top 400.
        Element* scaleMarks[] = {&Label43, &Label41, &Label42};
        const char* scaleTexts[] = {"L", "0", "R"};
        const double scaleTops[] = {120, 400, 685};
        for (int i = 0; i < 3; ++i)
            scaleMarks[i]
                ->place(1560, scaleTops[i], 375, 255)
                .setCaption(scaleTexts[i])
                .setForeColor(0xFF8080)
                .setAlignment(Alignment::Center);

        // The rows are 270 apart, which gives tops of 150, 420 and 690. Texts and colours are
        // matched to the rows by position, so reordering one table means reordering all three.
        Element* pointsRows[] = {&Label59, &Label62, &Label63};
        const char* pointsTexts[] = {"0000Point + 00Power", "0000Point + 00Power ", "0000Point + 00Power"};
        const Color pointsColors[] = {0x0060D0, 0x00C0C0, 0x00C000};
        for (int i = 0; i < 3; ++i)
            pointsRows[i]
                ->place(2160, 150 + 270 * i, 1815, 255)
                .setCaption(pointsTexts[i])
                .setForeColor(pointsColors[i])
                .setVisible(false);

        // Each status lamp starts with the unlit picture of its pair.
        Element* statusLamps[] = {&Image22, &Image24, &Image25, &Image23, &Image35};
        // The lamps are 720 apart, at lefts 120, 840, 1560, 2280 and 3000.
        for (int k = 0; k < 5; ++k)
            statusLamps[k]->place(120 + 720 * k, 360, 600, 300).showPictureOf((*lampSlots[k])[0]);

        // The ten lines form five pairs: i / 2 picks the offset and colour, and i % 2 picks the
        // left or right starting point. Pair 0 has the middle offset 60, pairs 1 and 2 lie 10 to
        // either side and pairs 3 and 4 lie 20 to either side, with darker colours further out.
        const double beamOffsets[] = {60, 50, 70, 40, 80};
        const Color lockOnColors[] = {0xC0FFFF, 0x00A0A0, 0x00A0A0, 0x006060, 0x006060};
        for (int i = 0; i < 10; ++i) {
            double offset = beamOffsets[i / 2];
            f_.add(Kind::Line, Line25, i, &p_.Picture1)
                .setLine((i % 2 ? 7400 : 100) + offset, 160, 3600 + offset, 5120)
                .setBorderColor(lockOnColors[i / 2])
                .setVisible(false);
        }
    }

    // f_ and p_ must stay the first members. C++ initialises members in declaration order, and the
    // initialisers below, with the private helpers they call, work through these two references.
    Form& f_;
    Form1Panels& p_;
    // The arrays fetched here must stay above the members that add to them: panelLamp() uses
    // Label45, and the three images on Picture9 use Image41, while the members are still being
    // initialised.
    ElementArray& Label45 = f_.array("Label45");
    ElementArray& Image15 = f_.array("Image15");
    ElementArray& Image30 = f_.array("Image30");
    ElementArray& Image31 = f_.array("Image31");
    ElementArray& Image32 = f_.array("Image32");
    ElementArray& Image33 = f_.array("Image33");
    ElementArray& Image34 = f_.array("Image34");
    ElementArray& Image70 = f_.array("Image70");
    ElementArray& Image73 = f_.array("Image73");
    ElementArray& Image78 = f_.array("Image78");
    ElementArray& Image41 = f_.array("Image41");
    ElementArray& Line25 = f_.array("Line25");

    // Radar and threat. Picture2 positions its children in radar units.
    ElementArray& Line5 = radarRays();
    Element& Image17 = f_.add(Kind::Image, "Image17", &p_.Picture2).place(0, 0, 426, 480).loadPicture();
    ElementArray& Line6 = threatBars();
    // Right alignment ends the number at 355, so it stays next to the percent sign at 370 however
    // many digits it has.
    Element& Label35 = f_.add(Kind::Label, "Label35", &p_.Picture2)
                           .place(0, 1830, 355, 272)
                           .setCaption("0")
                           .setFont("Arial", 8.25)
                           .setForeColor(0xFFFFFF)
                           .setAlignment(Alignment::Right);
    Element& Label47 =
        f_.add(Kind::Label, "Label47", &p_.Picture2).place(370, 1840, 241, 272).setCaption("%").setForeColor(0xFFFFFF);
    // The units of Picture2 differ from those of the slots. The 567 by 640 here matches the 600 by
    // 600 of Image70, a factor of about 0.945 across and 1.067 down. Image77 follows the same
    // rule, with 2128 by 800 for the 2250 by 750 of Image78[0].
    Element& Image72 = f_.add(Kind::Image, "Image72", &p_.Picture2).place(1441, 1481, 567, 640);
    Element& Label34 = f_.add(Kind::Label, "Label34", &p_.Picture2)
                           .place(567, 896, 922, 272)
                           .setCaption("Attack")
                           .setFont("ＭＳ ゴシック", 12, true)
                           .setForeColor(0x00FFFF)
                           .setBackStyle(1)
                           .setBackColor(0x0000C0)
                           .setAlignment(Alignment::Center)
                           .setVisible(false);
    // The left edge is negative on purpose of the layout: from -113 to 2015 the image reaches past
    // both ends of the 0 to 2000 span that the radar rays cover.
    Element& Image77 = f_.add(Kind::Image, "Image77", &p_.Picture2).place(-113, 2432, 2128, 800);
    Element& Label45_2 = panelLamp(2, p_.Picture2).place(0, 0, 156, 48);

    // Fuel.
    Element& Shape1 = f_.add(Kind::Shape, "Shape1", &p_.Picture3)
                          .place(120, 0, 1095, 1215)
                          .setShape(ShapeType::Circle)
                          .setBackStyle(1)
                          .setBackColor(0x000000)
                          .setBorderColor(0x808080)
                          .setFillColor(0x000040)
                          .setFillStyle(FillStyle::VerticalLine);
    Element& Line4 = f_.add(Kind::Line, "Line4", &p_.Picture3).setLine(600, 1100, 1100, 580).setBorderColor(0xE0E0E0);
    Element& Label33 =
        f_.add(Kind::Label, "Label33", &p_.Picture3).place(1080, 480, 135, 255).setCaption("o").setForeColor(0xC0C0C0);
    Element& Label53 =
        f_.add(Kind::Label, "Label53", &p_.Picture3).place(480, 120, 135, 135).setCaption("F").setForeColor(0x808080);
    Element& Label20 =
        f_.add(Kind::Label, "Label20", &p_.Picture3).place(480, 960, 135, 255).setCaption("E").setForeColor(0x808080);
    Element& Label32 = f_.add(Kind::Label, "Label32", &p_.Picture3)
                           .place(480, 600, 375, 255)
                           .setCaption("Fuel")
                           .setForeColor(0x00C000);
    Element& Label2 = f_.add(Kind::Label, "Label2", &p_.Picture3)
                          .place(360, 360, 615, 255)
                          .setCaption("Empty")
                          .setFont("ＭＳ Ｐゴシック", 9, true)
                          .setForeColor(0x0000FF)
                          .setAlignment(Alignment::Center)
                          .setVisible(false);
    Element& Label10 = f_.add(Kind::Label, "Label10", &p_.Picture3)
                           .place(1440, 960, 615, 255)
                           .setFont("Arial", 12, true)
                           .setForeColor(0xFFFFFF);
    Element& Label19 = f_.add(Kind::Label, "Label19", &p_.Picture3)
                           .place(1320, 120, 735, 255)
                           .setCaption("---")
                           .setForeColor(0xE0E0E0)
                           .setAlignment(Alignment::Center);
    Element& Line2 = f_.add(Kind::Line, "Line2", &p_.Picture3).setLine(1320, 360, 2040, 360).setBorderColor(0x00FF00);
    // With this range the bar's value reads as a percentage.
    Element& ProgressBar1 =
        f_.add(Kind::ProgressBar, "ProgressBar1", &p_.Picture3).place(120, 1250, 1815, 135).setRange(0, 100);
    Element& Label11 = f_.add(Kind::Label, "Label11", &p_.Picture3)
                           .place(480, 1380, 1215, 375)
                           .setCaption("P o w e r ")
                           .setFont("ＭＳ Ｐゴシック", 11.25)
                           .setForeColor(0xE0E0E0)
                           .setAlignment(Alignment::Center);
    Element& Label45_0 = panelLamp(0, p_.Picture3).place(0, 0, 165, 45);

    // Bank.
    Element& Shape3 = f_.add(Kind::Shape, "Shape3", &p_.Picture4)
                          .place(120, 120, 1335, 735)
                          .setBorderColor(0x008000)
                          .setFillColor(0x000040)
                          .setFillStyle(FillStyle::Cross);
    Element& Line7 = f_.add(Kind::Line, "Line7", &p_.Picture4)
                         .setLine(240, 480, 1320, 480)
                         .setBorderWidth(2)
                         .setBorderColor(0xC0C0C0);
    // The opaque block spans 720 to 855 and so covers the middle of Line7, whose midpoint is 780.
    // It has to be declared after that line to lie over it.
    Element& Label40 =
        f_.add(Kind::Label, "Label40", &p_.Picture4).place(720, 400, 135, 150).setBackStyle(1).setBackColor(0x808080);
    Element& Label36 = f_.add(Kind::Label, "Label36", &p_.Picture4)
                           .place(600, 600, 495, 255)
                           .setCaption("Bank")
                           .setForeColor(0x00C000);
    // Label43, Label41 and Label42 are only created here, to take their place in the drawing
    // order. The constructor body gives them position, caption and colour.
    Element& Label43 = f_.add(Kind::Label, "Label43", &p_.Picture4);
    Element& Label41 = f_.add(Kind::Label, "Label41", &p_.Picture4);
    Element& Label42 = f_.add(Kind::Label, "Label42", &p_.Picture4);
    // Line11 and Line12 form one bent trace that meets at (1560, 360), and Line9 and Line10 mirror
    // it below, meeting at (1560, 600). Line8 runs straight between them. A shared corner has to
    // be moved in both lines, or the trace breaks.
    Element& Line11 = f_.add(Kind::Line, "Line11", &p_.Picture4).setLine(1320, 360, 1560, 360).setBorderColor(0x00C000);
    Element& Line12 = f_.add(Kind::Line, "Line12", &p_.Picture4).setLine(1560, 360, 1680, 240).setBorderColor(0x00C000);
    Element& Line8 = f_.add(Kind::Line, "Line8", &p_.Picture4).setLine(1320, 480, 1680, 480).setBorderColor(0x00C000);
    Element& Line9 = f_.add(Kind::Line, "Line9", &p_.Picture4).setLine(1320, 600, 1560, 600).setBorderColor(0x00C000);
    Element& Line10 = f_.add(Kind::Line, "Line10", &p_.Picture4).setLine(1560, 600, 1680, 720).setBorderColor(0x00C000);
    // The helper adds the lamps at this point, after the lines above and before the panel lamp,
    // and returns the filled array.
    ElementArray& Label37 = bankLamps();
    Element& Label45_1 = panelLamp(1, p_.Picture4).place(0, 0, 165, 45);

    // Master lamp.
    Element& Label38 = f_.add(Kind::Label, "Label38", &p_.Picture5)
                           .place(0, 60, 735, 255)
                           .setCaption("Master")
                           .setForeColor(0x00C000)
                           .setAlignment(Alignment::Center);
    Element& Image14 =
        f_.add(Kind::Image, "Image14", &p_.Picture5).place(360, 400, 150, 150).setToolTipText("マスター・ランプ");
    Element& Line13 = f_.add(Kind::Line, "Line13", &p_.Picture5).setLine(480, 480, 840, 480).setBorderColor(0x00C000);
    // Continues Line13 from its end at (840, 480) up to the row of Label39, whose middle is near
    // 247 (120 + 255 / 2). Unlike Line13 it starts with colour 0x000000.
    Element& Line14 = f_.add(Kind::Line, "Line14", &p_.Picture5).setLine(840, 480, 1080, 240).setBorderColor(0x000000);
    Element& Label39 = f_.add(Kind::Label, "Label39", &p_.Picture5)
                           .place(1080, 120, 735, 255)
                           .setCaption(" Nomal")
                           .setForeColor(0x808080);
    Element& Label44 = f_.add(Kind::Label, "Label44", &p_.Picture5)
                           .place(1080, 360, 735, 255)
                           .setCaption(" Miss")
                           .setForeColor(0x808080);
    Element& Label46 = f_.add(Kind::Label, "Label46", &p_.Picture5)
                           .place(1080, 600, 1095, 255)
                           .setCaption(" Low Power")
                           .setForeColor(0x808080);
    Element& Label45_3 = panelLamp(3, p_.Picture5).place(0, 0, 165, 45);

    // Machine.
    Element& Label13 = f_.add(Kind::Label, "Label13", &p_.Picture6)
                           .place(0, 0, 735, 255)
                           .setCaption("Machine:")
                           .setForeColor(0x00C000);
    Element& Image66 = f_.add(Kind::Image, "Image66", &p_.Picture6).place(720, 0, 375, 255);
    // Starts at 960 while Image66 reaches to 1095, so the two overlap; being declared later, the
    // label lies in front.
    Element& Label15 = f_.add(Kind::Label, "Label15", &p_.Picture6).place(960, 60, 975, 255).setForeColor(0xC0C0C0);

    // Level; the legend icons beside the points rows are frame slots of the playfield.
    Element& Label58 =
        f_.add(Kind::Label, "Label58", &p_.Picture7).place(240, 0, 495, 255).setCaption("Level").setForeColor(0x00C000);
    Element& Image27 = f_.add(Kind::Image, "Image27", &p_.Picture7).place(285, 240, 300, 450);
    ElementArray& LINE15 = levelBars();
    Element& Line16 = f_.add(Kind::Line, "Line16", &p_.Picture7).setLine(240, 960, 1440, 960).setBorderColor(0x800000);
    Element& Label60 = f_.add(Kind::Label, "Label60", &p_.Picture7)
                           .place(120, 720, 1455, 255)
                           .setCaption("Next: 000000")
                           .setFont("ＭＳ Ｐゴシック", 9.75)
                           .setForeColor(0xC0C0C0)
                           .setAlignment(Alignment::Center)
                           .setVisible(false);
    Element& Shape4 = f_.add(Kind::Shape, "Shape4", &p_.Picture7)
                          .place(1800, 60, 2050, 900)
                          .setShape(ShapeType::RoundedRectangle)
                          .setBorderColor(0x404040)
                          .setFillColor(0x202020)
                          .setFillStyle(FillStyle::DiagonalCross);
    // The three rows are declared after Shape4 so that their text lies over its pattern. Their
    // place, text and colour come from the constructor body.
    Element& Label59 = f_.add(Kind::Label, "Label59", &p_.Picture7);
    Element& Label62 = f_.add(Kind::Label, "Label62", &p_.Picture7);
    Element& Label63 = f_.add(Kind::Label, "Label63", &p_.Picture7);
    Element& Label45_4 = panelLamp(4, p_.Picture7).place(0, 0, 165, 45);

    // Damage and status lamps.
    Element& Image22 = f_.add(Kind::Image, "Image22", &p_.Picture8);
    Element& Image24 = f_.add(Kind::Image, "Image24", &p_.Picture8);
    Element& Image25 = f_.add(Kind::Image, "Image25", &p_.Picture8);
    Element& Image23 = f_.add(Kind::Image, "Image23", &p_.Picture8);
    Element& Image35 = f_.add(Kind::Image, "Image35", &p_.Picture8);
    // Each caption is tied to its lamp by a short line. The first four lines stand 120 right of
    // the lamp's left edge: Image24 starts at 840, so Line19 is at 960. The fifth, Line22, goes
    // upwards at 3480, which is 480 into Image35. If a lamp is moved, its line and caption must
    // move too.
    Element& Label64 = statusCaption("Label64", "-Miss").place(240, 720, 495, 255);
    Element& Line18 = statusLine("Line18").setLine(240, 600, 240, 840);
    Element& Label65 = statusCaption("Label65", "-Caution").place(960, 720, 855, 255);
    Element& Line19 = statusLine("Line19").setLine(960, 600, 960, 840);
    Element& Label66 = statusCaption("Label66", "-Damage").place(1680, 720, 735, 255);
    Element& Line20 = statusLine("Line20").setLine(1680, 840, 1680, 600);
    Element& Label67 = statusCaption("Label67", "-Fuel Empty").place(2400, 720, 975, 375);
    Element& Line21 = statusLine("Line21").setLine(2400, 600, 2400, 840);
    Element& Label68 = statusCaption("Label68", "Computer Down -").place(2180, 45, 1455, 255);
    Element& Line22 = statusLine("Line22").setLine(3480, 360, 3480, 120);
    Element& Label61 = f_.add(Kind::Label, "Label61", &p_.Picture8)
                           .place(480, 40, 1575, 255)
                           .setCaption("---Main Power")
                           .setForeColor(0x008080);
    // The line starts at -240, outside the panel, so its visible part begins right at the panel's
    // edge.
    Element& Line17 = f_.add(Kind::Line, "Line17", &p_.Picture8).setLine(-240, 240, 3000, 240).setBorderColor(0x808080);

    // Others: the tree lies under the opaque title, which masks the top of its trunk, and under the buttons.
    Element& Line23 = f_.add(Kind::Line, "Line23", &p_.Picture9).setLine(240, 0, 240, 840).setBorderColor(0x008000);
    // Line24, Line26 and Line27 run behind the three images at about mid-height. For Image41_2
    // that middle is 220 + 270 / 2 = 355, against a line at 360. Their colours darken step by step
    // downwards.
    Element& Line24 = f_.add(Kind::Line, "Line24", &p_.Picture9).setLine(1920, 360, 240, 360).setBorderColor(0x006000);
    Element& Line26 = f_.add(Kind::Line, "Line26", &p_.Picture9).setLine(1920, 600, 240, 600).setBorderColor(0x005000);
    Element& Line27 = f_.add(Kind::Line, "Line27", &p_.Picture9).setLine(1920, 840, 240, 840).setBorderColor(0x004000);
    Element& Line28 =
        f_.add(Kind::Line, "Line28", &p_.Picture9).setLine(1920, 360, 1920, 1080).setBorderColor(0x003000);
    Element& Label70 = f_.add(Kind::Label, "Label70", &p_.Picture9)
                           .place(0, 0, 540, 180)
                           .setCaption("Others")
                           .setForeColor(0x00C000)
                           .setBackStyle(1)
                           .setBackColor(0x000010);
    // Of the three images here only this one turns stretching on, so its picture is scaled to the
    // 1200 by 270 box.
    Element& Image41_2 = f_.add(Kind::Image, Image41, 2, &p_.Picture9)
                             .place(480, 220, 1200, 270)
                             .setStretch(true)
                             .setMousePointer(Pointer::Custom)
                             .loadPicture();
    // The images overlap slightly: the one above ends at 490 and this one starts at 485, and it
    // ends at 755 while the next starts at 715. The later one lies in front in the shared strip.
    Element& Image41_6 = f_.add(Kind::Image, Image41, 6, &p_.Picture9)
                             .place(480, 485, 1200, 270)
                             .setMousePointer(Pointer::Custom)
                             .loadPicture();
    Element& Image41_7 = f_.add(Kind::Image, Image41, 7, &p_.Picture9)
                             .place(480, 715, 1200, 270)
                             .setMousePointer(Pointer::Custom)
                             .loadPicture();

    // Power lamp: unlit is the status panel's background at load, lit in play.
    Element& Image28 = f_.add(Kind::Image, "Image28").place(12400, 2300, 375, 270).setVisible(false).loadPicture();
    Element& Image29 = f_.add(Kind::Image, "Image29").place(12400, 2700, 375, 270).setVisible(false).loadPicture();

    // Attack reticle, placed at load where a lock-on on the ship's design cell would put it.
    Element& Image18 = f_.add(Kind::Image, "Image18", &p_.Picture1).place(3060, 4540, 1200, 1200).setVisible(false);

private:
    // The caller sets the place because panel units differ: 156 by 48 on Picture2, but 165 by 45
    // on the other panels. The indexes do not follow the order of creation, which is 2, 0, 1, 3,
    // 4.
    Element& panelLamp(int index, Element& panel) {
        return f_.add(Kind::Label, Label45, index, &panel).setBackStyle(1).setBackColor(0x008080);
    }

    ElementArray& radarRays() {
        // The helper works on a local reference because the member Line5 is bound only when this
        // function returns. The same holds for the other helpers that build an array.
        ElementArray& rays = f_.array("Line5");
        // All rays end in the centre (1000, 1000), but the index does not run around the circle.
        // From 0 to 7 the outer ends are top, bottom left, top right, bottom right, left, top
        // left, bottom and right.
        const double outerEnds[8][2] = {{1000, 0}, {0, 2000}, {2000, 0},    {2000, 2000},
                                        {0, 1000}, {0, 0},    {1000, 2000}, {2000, 1000}};
        for (int i = 0; i < 8; ++i)
            f_.add(Kind::Line, rays, i, &p_.Picture2)
                .setLine(outerEnds[i][0], outerEnds[i][1], 1000, 1000)
                .setBorderColor(0x80FF80);
        return rays;
    }

    ElementArray& threatBars() {
        ElementArray& bars = f_.array("Line6");
        // The bars are 50 apart, from x = 680 to 1130, and start hidden. Bar 4, at x = 880, is the
        // one with a different shade.
        for (int i = 0; i < 10; ++i)
            f_.add(Kind::Line, bars, i, &p_.Picture2)
                .setLine(680 + 50 * i, 1900, 680 + 50 * i, 2000)
                .setBorderWidth(2)
                .setBorderColor(i == 4 ? 0xE0E0E0 : 0xFFFFFF)
                .setVisible(false);
        return bars;
    }

    ElementArray& bankLamps() {
        ElementArray& lamps = f_.array("Label37");
        // Seven lamps of width 195 at a step of 240 leave gaps of 45. The middle one is index 3,
        // at left 960.
        for (int i = 0; i < 7; ++i)
            f_.add(Kind::Label, lamps, i, &p_.Picture4)
                .place(240 + 240 * i, 1000, 195, 45)
                .setBackStyle(1)
                .setBackColor(0x404040);
        return lamps;
    }

    ElementArray& levelBars() {
        ElementArray& bars = f_.array("LINE15");
        // The bars grow from 15 units high in the first row to 400 in the last, and the first one
        // is slightly slanted, from x = 680 to 695.
        const double ends[9][4] = {{680, 600, 695, 615},   {800, 555, 800, 605},   {920, 495, 920, 595},
                                   {1035, 450, 1035, 600}, {1160, 405, 1160, 605}, {1280, 345, 1280, 595},
                                   {1395, 300, 1395, 600}, {1520, 255, 1520, 605}, {1640, 195, 1640, 595}};
        // The array starts at index 1, so bar i reads row i - 1; there is no bar 0 here. Bar 7
        // takes the row at x = 1395 and is the first with the second colour, which bars 7 to 9
        // share.
        for (int i = 1; i <= 9; ++i) {
            const double* e = ends[i - 1];
            f_.add(Kind::Line, bars, i, &p_.Picture7)
                .setLine(e[0], e[1], e[2], e[3])
                .setBorderWidth(3)
                .setBorderColor(i <= 6 ? 0x004040 : 0x000040);
        }
        return bars;
    }

    // Returns the caption without a place, which the caller has to chain on; statusLine() leaves
    // its end points to the caller in the same way.
    Element& statusCaption(const std::string& name, const std::string& text) {
        return f_.add(Kind::Label, name, &p_.Picture8).setCaption(text).setForeColor(0x008000);
    }

    Element& statusLine(const std::string& name) {
        return f_.add(Kind::Line, name, &p_.Picture8).setBorderColor(0x008000);
    }
};

}  // namespace velmora
