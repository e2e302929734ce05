/*
 * Creates the cockpit instruments on a form and gives them their starting look. Each panel's build
 * method adds its elements to the picture box it is given and returns a struct of references to
 * them, with small helpers filling the numbered arrays. Form1Cockpit::build runs after the radar,
 * bank, master lamp, level and status lamp builds, whose results it is passed: it adds the hidden
 * picture slots, takes first pictures from them and finishes elements those panels left bare.
 * Arrays are looked up by name through the form, so several methods together fill Label45 and
 * Image41.
 */
#include "windows/form1/cockpit.h"
#include "windows/form1/bank.h"
#include "windows/form1/fuel.h"
#include "windows/form1/level.h"
#include "windows/form1/machine_readout.h"
#include "windows/form1/master_lamp.h"
#include "windows/form1/others.h"
#include "windows/form1/radar.h"
#include "windows/form1/status_lamps.h"

namespace velmora {

namespace {

// Adds one lamp to the array Label45, which the panels share although each lamp sits on its own
// panel. Each caller passes a different index, 0 to 4, and chains place() on the returned element,
// since no position is set here.
Element& panelLamp(Form& f, int index, Element& panel) {
    return f.add(Kind::Label, f.array("Label45"), index, &panel).setBackStyle(1).setBackColor(0x008080);
}

// Draws eight lines, 45 degrees apart, from the rim of a 2000 by 2000 square to its centre (1000,
// 1000).
ElementArray& radarRays(Form& f, Element& Picture2) {
    ElementArray& rays = f.array("Line5");
    // The index does not run round the rim: 0 is the top middle, 1 the corner (0, 2000), 2 the
    // corner (2000, 0). Opposite rays are 0 and 6, 1 and 2, 3 and 5, 4 and 7, so code that picks a
    // ray by direction must follow this order.
    const double outerEnds[8][2] = {{1000, 0}, {0, 2000}, {2000, 0},    {2000, 2000},
                                    {0, 1000}, {0, 0},    {1000, 2000}, {2000, 1000}};
    for (int i = 0; i < 8; ++i)
        f.add(Kind::Line, rays, i, &Picture2)
            .setLine(outerEnds[i][0], outerEnds[i][1], 1000, 1000)
            .setBorderColor(0x80FF80);
    return rays;
}

ElementArray& threatBars(Form& f, Element& Picture2) {
    ElementArray& bars = f.array("Line6");
    // Bar i stands at x = 680 + 50 * i, so the row runs from 680 to 1130. Bar 4, at 880, gets a
    // slightly darker shade than the rest, and all ten start hidden.
    for (int i = 0; i < 10; ++i)
        f.add(Kind::Line, bars, i, &Picture2)
            .setLine(680 + 50 * i, 1900, 680 + 50 * i, 2000)
            .setBorderWidth(2)
            .setBorderColor(i == 4 ? 0xE0E0E0 : 0xFFFFFF)
            .setVisible(false);
    return bars;
}

ElementArray& bankLamps(Form& f, Element& Picture4) {
    ElementArray& lamps = f.array("Label37");
    // The lamps repeat every 240 units but are 195 wide, which leaves gaps of 45: lamp 0 covers x
    // 240 to 435, lamp 6 covers 1680 to 1875.
    for (int i = 0; i < 7; ++i)
        f.add(Kind::Label, lamps, i, &Picture4)
            .place(240 + 240 * i, 1000, 195, 45)
            .setBackStyle(1)
            .setBackColor(0x404040);
    return lamps;
}

ElementArray& levelBars(Form& f, Element& Picture7) {
    ElementArray& bars = f.array("LINE15");
    // Both ends of each bar, bar 1 first. From bar 2 on the foot stays near y 600 while the top
    // climbs from 555 to 195 at bar 9; bar 1 is just a short slanted dash.
    const double ends[9][4] = {{680, 600, 695, 615},   {800, 555, 800, 605},   {920, 495, 920, 595},
                               {1035, 450, 1035, 600}, {1160, 405, 1160, 605}, {1280, 345, 1280, 595},
                               {1395, 300, 1395, 600}, {1520, 255, 1520, 605}, {1640, 195, 1640, 595}};
    // Counts from 1 so that a bar's index equals its level; no element 0 is created, and row i - 1
    // of the table belongs to bar i. Bars 7 to 9 get their own colour to set the upper levels
    // apart.
    for (int i = 1; i <= 9; ++i) {
        const double* e = ends[i - 1];
        f.add(Kind::Line, bars, i, &Picture7)
            .setLine(e[0], e[1], e[2], e[3])
            .setBorderWidth(3)
            .setBorderColor(i <= 6 ? 0x004040 : 0x000040);
    }
    return bars;
}

// Gives a lamp's caption its shared colour and leaves the position to the caller, who chains
// place() on the result.
Element& statusCaption(Form& f, Element& Picture8, const std::string& name, const std::string& text) {
    return f.add(Kind::Label, name, &Picture8).setCaption(text).setForeColor(0x008000);
}

// Counterpart of statusCaption for the line joining a caption to its lamp; the caller chains
// setLine() to give it its ends.
Element& statusLine(Form& f, Element& Picture8, const std::string& name) {
    return f.add(Kind::Line, name, &Picture8).setBorderColor(0x008000);
}

}  // namespace

// Designated initializers run in the order in which the header declares the members, so that is
// also the order in which the elements join the form. A member moved in the header must move here
// too, and a reference member cannot be left out. The same holds for the other build methods.
Form1Radar Form1Radar::build(Form& f, Element& Picture2) {
    // Label35 is right-aligned and ends at x 355, just before the "%" of Label47 at 370, so a
    // longer number grows to the left and stays beside its sign. Image72 and Image77 get a place
    // but no picture: the slots they show are added later, in Form1Cockpit::build.
    return Form1Radar{
        .Line5 = radarRays(f, Picture2),
        .Image17 = f.add(Kind::Image, "Image17", &Picture2).place(0, 0, 426, 480).loadPicture(),
        .Line6 = threatBars(f, Picture2),
        .Label35 = f.add(Kind::Label, "Label35", &Picture2)
                       .place(0, 1830, 355, 272)
                       .setCaption("0")
                       .setFont("Arial", 8.25)
                       .setForeColor(0xFFFFFF)
                       .setAlignment(Alignment::Right),
        .Label47 =
            f.add(Kind::Label, "Label47", &Picture2).place(370, 1840, 241, 272).setCaption("%").setForeColor(0xFFFFFF),
        .Image72 = f.add(Kind::Image, "Image72", &Picture2).place(1441, 1481, 567, 640),
        .Label34 = f.add(Kind::Label, "Label34", &Picture2)
                       .place(567, 896, 922, 272)
                       .setCaption("Attack")
                       .setFont("ＭＳ ゴシック", 12, true)
                       .setForeColor(0x00FFFF)
                       .setBackStyle(1)
                       .setBackColor(0x0000C0)
                       .setAlignment(Alignment::Center)
                       .setVisible(false),
        .Image77 = f.add(Kind::Image, "Image77", &Picture2).place(-113, 2432, 2128, 800),
        .Label45_2 = panelLamp(f, 2, Picture2).place(0, 0, 156, 48),
    };
}

Form1Fuel Form1Fuel::build(Form& f, Element& Picture3) {
    // The second end of Line4, (1100, 580), is the pivot under the hub Label33; the first end is
    // the free tip, which starts at (600, 1100), low on the dial near the "E". Code that turns the
    // needle has to move the first end and keep the second. Label10 starts without a caption,
    // while Label19 shows its resting text "---".
    return Form1Fuel{
        .Shape1 = f.add(Kind::Shape, "Shape1", &Picture3)
                      .place(120, 0, 1095, 1215)
                      .setShape(ShapeType::Circle)
                      .setBackStyle(1)
                      .setBackColor(0x000000)
                      .setBorderColor(0x808080)
                      .setFillColor(0x000040)
                      .setFillStyle(FillStyle::VerticalLine),
        .Line4 = f.add(Kind::Line, "Line4", &Picture3).setLine(600, 1100, 1100, 580).setBorderColor(0xE0E0E0),
        .Label33 =
            f.add(Kind::Label, "Label33", &Picture3).place(1080, 480, 135, 255).setCaption("o").setForeColor(0xC0C0C0),
        .Label53 =
            f.add(Kind::Label, "Label53", &Picture3).place(480, 120, 135, 135).setCaption("F").setForeColor(0x808080),
        .Label20 =
            f.add(Kind::Label, "Label20", &Picture3).place(480, 960, 135, 255).setCaption("E").setForeColor(0x808080),
        .Label32 = f.add(Kind::Label, "Label32", &Picture3)
                       .place(480, 600, 375, 255)
                       .setCaption("Fuel")
                       .setForeColor(0x00C000),
        .Label2 = f.add(Kind::Label, "Label2", &Picture3)
                      .place(360, 360, 615, 255)
                      .setCaption("Empty")
                      .setFont("ＭＳ Ｐゴシック", 9, true)
                      .setForeColor(0x0000FF)
                      .setAlignment(Alignment::Center)
                      .setVisible(false),
        .Label10 = f.add(Kind::Label, "Label10", &Picture3)
                       .place(1440, 960, 615, 255)
                       .setFont("Arial", 12, true)
                       .setForeColor(0xFFFFFF),
        .Label19 = f.add(Kind::Label, "Label19", &Picture3)
                       .place(1320, 120, 735, 255)
                       .setCaption("---")
                       .setForeColor(0xE0E0E0)
                       .setAlignment(Alignment::Center),
        .Line2 = f.add(Kind::Line, "Line2", &Picture3).setLine(1320, 360, 2040, 360).setBorderColor(0x00FF00),
        .ProgressBar1 =
            f.add(Kind::ProgressBar, "ProgressBar1", &Picture3).place(120, 1250, 1815, 135).setRange(0, 100),
        .Label11 = f.add(Kind::Label, "Label11", &Picture3)
                       .place(480, 1380, 1215, 375)
                       .setCaption("P o w e r ")
                       .setFont("ＭＳ Ｐゴシック", 11.25)
                       .setForeColor(0xE0E0E0)
                       .setAlignment(Alignment::Center),
        .Label45_0 = panelLamp(f, 0, Picture3).place(0, 0, 165, 45),
    };
}

Form1Bank Form1Bank::build(Form& f, Element& Picture4) {
    // The instrument is symmetrical about y 480, the height of the level horizon: the leaders to
    // "L" and "R" leave 120 above and below it and end 240 away, at y 240 and 720. Label40 is
    // centred close to the horizon's middle, x 780. Label43, Label41 and Label42 are added bare
    // and get place, text and colour in Form1Cockpit::build.
    return Form1Bank{
        .Shape3 = f.add(Kind::Shape, "Shape3", &Picture4)
                      .place(120, 120, 1335, 735)
                      .setBorderColor(0x008000)
                      .setFillColor(0x000040)
                      .setFillStyle(FillStyle::Cross),
        .Line7 = f.add(Kind::Line, "Line7", &Picture4)
                     .setLine(240, 480, 1320, 480)
                     .setBorderWidth(2)
                     .setBorderColor(0xC0C0C0),
        .Label40 =
            f.add(Kind::Label, "Label40", &Picture4).place(720, 400, 135, 150).setBackStyle(1).setBackColor(0x808080),
        .Label36 = f.add(Kind::Label, "Label36", &Picture4)
                       .place(600, 600, 495, 255)
                       .setCaption("Bank")
                       .setForeColor(0x00C000),
        .Label43 = f.add(Kind::Label, "Label43", &Picture4),
        .Label41 = f.add(Kind::Label, "Label41", &Picture4),
        .Label42 = f.add(Kind::Label, "Label42", &Picture4),
        .Line11 = f.add(Kind::Line, "Line11", &Picture4).setLine(1320, 360, 1560, 360).setBorderColor(0x00C000),
        .Line12 = f.add(Kind::Line, "Line12", &Picture4).setLine(1560, 360, 1680, 240).setBorderColor(0x00C000),
        .Line8 = f.add(Kind::Line, "Line8", &Picture4).setLine(1320, 480, 1680, 480).setBorderColor(0x00C000),
        .Line9 = f.add(Kind::Line, "Line9", &Picture4).setLine(1320, 600, 1560, 600).setBorderColor(0x00C000),
        .Line10 = f.add(Kind::Line, "Line10", &Picture4).setLine(1560, 600, 1680, 720).setBorderColor(0x00C000),
        .Label37 = bankLamps(f, Picture4),
        .Label45_1 = panelLamp(f, 1, Picture4).place(0, 0, 165, 45),
    };
}

Form1MasterLamp Form1MasterLamp::build(Form& f, Element& Picture5) {
    // The arm Line14 starts at the end of the lead Line13, (840, 480), and first points to (1080,
    // 240), the left edge of " Nomal" at about mid-height. The three words stand 240 apart, so
    // their middles lie near y 247, 487 and 727. Image14 stays without a picture until
    // Form1Cockpit::build gives it slot 0 of Image15.
    return Form1MasterLamp{
        .Label38 = f.add(Kind::Label, "Label38", &Picture5)
                       .place(0, 60, 735, 255)
                       .setCaption("Master")
                       .setForeColor(0x00C000)
                       .setAlignment(Alignment::Center),
        .Image14 =
            f.add(Kind::Image, "Image14", &Picture5).place(360, 400, 150, 150).setToolTipText("マスター・ランプ"),
        .Line13 = f.add(Kind::Line, "Line13", &Picture5).setLine(480, 480, 840, 480).setBorderColor(0x00C000),
        .Line14 = f.add(Kind::Line, "Line14", &Picture5).setLine(840, 480, 1080, 240).setBorderColor(0x000000),
        .Label39 = f.add(Kind::Label, "Label39", &Picture5)
                       .place(1080, 120, 735, 255)
                       .setCaption(" Nomal")
                       .setForeColor(0x808080),
        .Label44 = f.add(Kind::Label, "Label44", &Picture5)
                       .place(1080, 360, 735, 255)
                       .setCaption(" Miss")
                       .setForeColor(0x808080),
        .Label46 = f.add(Kind::Label, "Label46", &Picture5)
                       .place(1080, 600, 1095, 255)
                       .setCaption(" Low Power")
                       .setForeColor(0x808080),
        .Label45_3 = panelLamp(f, 3, Picture5).place(0, 0, 165, 45),
    };
}

Form1MachineReadout Form1MachineReadout::build(Form& f, Element& Picture6) {
    // Image66 and Label15 start with no picture and no caption, because no machine is known at
    // this point; whoever sets the machine has to fill both.
    return Form1MachineReadout{
        .Label13 = f.add(Kind::Label, "Label13", &Picture6)
                       .place(0, 0, 735, 255)
                       .setCaption("Machine:")
                       .setForeColor(0x00C000),
        .Image66 = f.add(Kind::Image, "Image66", &Picture6).place(720, 0, 375, 255),
        .Label15 = f.add(Kind::Label, "Label15", &Picture6).place(960, 60, 975, 255).setForeColor(0xC0C0C0),
    };
}

Form1Level Form1Level::build(Form& f, Element& Picture7) {
    // Label60 takes its text from kRestingNextCaption in the header, so that code returning the
    // panel to rest can use the very same string. The rows Label59, Label62 and Label63 are added
    // bare here and finished in Form1Cockpit::build.
    return Form1Level{
        .Label58 =
            f.add(Kind::Label, "Label58", &Picture7).place(240, 0, 495, 255).setCaption("Level").setForeColor(0x00C000),
        .Image27 = f.add(Kind::Image, "Image27", &Picture7).place(285, 240, 300, 450),
        .LINE15 = levelBars(f, Picture7),
        .Line16 = f.add(Kind::Line, "Line16", &Picture7).setLine(240, 960, 1440, 960).setBorderColor(0x800000),
        .Label60 = f.add(Kind::Label, "Label60", &Picture7)
                       .place(120, 720, 1455, 255)
                       .setCaption(kRestingNextCaption)
                       .setFont("ＭＳ Ｐゴシック", 9.75)
                       .setForeColor(0xC0C0C0)
                       .setAlignment(Alignment::Center)
                       .setVisible(false),
        .Shape4 = f.add(Kind::Shape, "Shape4", &Picture7)
                      .place(1800, 60, 2050, 900)
                      .setShape(ShapeType::RoundedRectangle)
                      .setBorderColor(0x404040)
                      .setFillColor(0x202020)
                      .setFillStyle(FillStyle::DiagonalCross),
        .Label59 = f.add(Kind::Label, "Label59", &Picture7),
        .Label62 = f.add(Kind::Label, "Label62", &Picture7),
        .Label63 = f.add(Kind::Label, "Label63", &Picture7),
        .Label45_4 = panelLamp(f, 4, Picture7).place(0, 0, 165, 45),
    };
}

Form1StatusLamps Form1StatusLamps::build(Form& f, Element& Picture8) {
    // The five lamp images come first and bare; Form1Cockpit::build places them at x = 120 + 720 *
    // k. Captions and lines below are set to that spacing: the lines at x 240, 960, 1680 and 2400
    // start 120 inside lamps 0 to 3 and run down to their captions. Line22, at x 3480, instead
    // leaves the top of lamp 4 for a caption above it. Changing the spacing means changing all of
    // these together.
    return Form1StatusLamps{
        .Image22 = f.add(Kind::Image, "Image22", &Picture8),
        .Image24 = f.add(Kind::Image, "Image24", &Picture8),
        .Image25 = f.add(Kind::Image, "Image25", &Picture8),
        .Image23 = f.add(Kind::Image, "Image23", &Picture8),
        .Image35 = f.add(Kind::Image, "Image35", &Picture8),
        .Label64 = statusCaption(f, Picture8, "Label64", "-Miss").place(240, 720, 495, 255),
        .Line18 = statusLine(f, Picture8, "Line18").setLine(240, 600, 240, 840),
        .Label65 = statusCaption(f, Picture8, "Label65", "-Caution").place(960, 720, 855, 255),
        .Line19 = statusLine(f, Picture8, "Line19").setLine(960, 600, 960, 840),
        .Label66 = statusCaption(f, Picture8, "Label66", "-Damage").place(1680, 720, 735, 255),
        .Line20 = statusLine(f, Picture8, "Line20").setLine(1680, 840, 1680, 600),
        .Label67 = statusCaption(f, Picture8, "Label67", "-Fuel Empty").place(2400, 720, 975, 375),
        .Line21 = statusLine(f, Picture8, "Line21").setLine(2400, 600, 2400, 840),
        .Label68 = statusCaption(f, Picture8, "Label68", "Computer Down -").place(2180, 45, 1455, 255),
        .Line22 = statusLine(f, Picture8, "Line22").setLine(3480, 360, 3480, 120),
        .Label61 = f.add(Kind::Label, "Label61", &Picture8)
                       .place(480, 40, 1575, 255)
                       .setCaption("---Main Power")
                       .setForeColor(0x008080),
        .Line17 = f.add(Kind::Line, "Line17", &Picture8).setLine(-240, 240, 3000, 240).setBorderColor(0x808080),
    };
}

Form1Others Form1Others::build(Form& f, Element& Picture9) {
    // Indices 2, 6 and 7 of Image41 are the slots that show on this panel. Form1Cockpit::build
    // adds 0, 1, 3 and 4 to the same array as hidden slots, so an index taken here must not be
    // used there. Image41_2, Image41_6 and Image41_7 refer to elements that can also be reached
    // through the array.
    return Form1Others{
        .Line23 = f.add(Kind::Line, "Line23", &Picture9).setLine(240, 0, 240, 840).setBorderColor(0x008000),
        .Line24 = f.add(Kind::Line, "Line24", &Picture9).setLine(1920, 360, 240, 360).setBorderColor(0x006000),
        .Line26 = f.add(Kind::Line, "Line26", &Picture9).setLine(1920, 600, 240, 600).setBorderColor(0x005000),
        .Line27 = f.add(Kind::Line, "Line27", &Picture9).setLine(1920, 840, 240, 840).setBorderColor(0x004000),
        .Line28 = f.add(Kind::Line, "Line28", &Picture9).setLine(1920, 360, 1920, 1080).setBorderColor(0x003000),
        .Label70 = f.add(Kind::Label, "Label70", &Picture9)
                       .place(0, 0, 540, 180)
                       .setCaption("Others")
                       .setForeColor(0x00C000)
                       .setBackStyle(1)
                       .setBackColor(0x000010),
        .Image41 = f.array("Image41"),
        .Image41_2 = f.add(Kind::Image, f.array("Image41"), 2, &Picture9)
                         .place(480, 220, 1200, 270)
                         .setStretch(true)
                         .setMousePointer(Pointer::Custom)
                         .loadPicture(),
        .Image41_6 = f.add(Kind::Image, f.array("Image41"), 6, &Picture9)
                         .place(480, 485, 1200, 270)
                         .setMousePointer(Pointer::Custom)
                         .loadPicture(),
        .Image41_7 = f.add(Kind::Image, f.array("Image41"), 7, &Picture9)
                         .place(480, 715, 1200, 270)
                         .setMousePointer(Pointer::Custom)
                         .loadPicture(),
    };
}

// Needs the five panels already built, since it changes their elements through the references
// passed in. The work goes in a fixed order: slots are added and loaded first, then the
// instruments take their pictures from them.
Form1Cockpit Form1Cockpit::build(Form& f, Element& Picture1, Form1Radar& radar, Form1Bank& bank,
                                 Form1MasterLamp& masterLamp, Form1Level& level, Form1StatusLamps& statusLamps) {
    // Label45 already holds the lamps added by the panels built before; the picture arrays bound
    // here are filled further down. Hidden slots are stacked in one column at x 12400, with a
    // separate range of y for each group: the lamp pairs end at 2200, Image28 starts at 2300 and
    // Image29 at 2700. Image18 starts without a picture, and its centre is (3660, 5140).
    Form1Cockpit c{
        .Label45 = f.array("Label45"),
        .Image15 = f.array("Image15"),
        .Image30 = f.array("Image30"),
        .Image31 = f.array("Image31"),
        .Image32 = f.array("Image32"),
        .Image33 = f.array("Image33"),
        .Image34 = f.array("Image34"),
        .Image70 = f.array("Image70"),
        .Image73 = f.array("Image73"),
        .Image78 = f.array("Image78"),
        .Line25 = f.array("Line25"),
        .Image28 = f.add(Kind::Image, "Image28").place(12400, 2300, 375, 270).setVisible(false).loadPicture(),
        .Image29 = f.add(Kind::Image, "Image29").place(12400, 2700, 375, 270).setVisible(false).loadPicture(),
        .Image18 = f.add(Kind::Image, "Image18", &Picture1).place(3060, 4540, 1200, 1200).setVisible(false),
    };

    // The hidden slots come after every instrument, so they lie beneath nothing that shows.
    for (int i = 0; i <= 3; ++i)
        f.add(Kind::Image, c.Image15, i).place(12400, 0, 150, 150).setVisible(false).loadPicture();
    // The order here must match statusLampsInRow below, because entry k of one supplies the
    // picture for entry k of the other: Miss, Caution, Damage, Fuel Empty, Computer Down.
    ElementArray* lampSlots[] = {&c.Image30, &c.Image31, &c.Image32, &c.Image33, &c.Image34};
    // Both pictures of a pair share one place, which does no harm as neither is visible. Pair k
    // lies at y = 300 + 400 * k, so pair 4 lies at 1900.
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i <= 1; ++i)
            f.add(Kind::Image, *lampSlots[k], i).place(12400, 300 + 400 * k, 600, 300).setVisible(false).loadPicture();
    // Slots 6 and 7 are not created, so a threat band cannot be turned into an index by counting
    // on past 5.
    for (int i : {0, 1, 2, 3, 4, 5, 8})
        f.add(Kind::Image, c.Image70, i).place(12400, 3100, 600, 600).setVisible(false).loadPicture();
    // The indices that Form1Others::build left free; 2, 6 and 7 are already on its panel. The
    // array has no member in this struct and is therefore fetched by name.
    for (int i : {0, 1, 3, 4})
        f.add(Kind::Image, f.array("Image41"), i).place(12400, 3800, 1200, 270).setVisible(false).loadPicture();
    // Same size as Image18, 1200 by 1200, so either reticle picture fits its box without a new
    // placement.
    for (int i = 0; i <= 1; ++i)
        f.add(Kind::Image, c.Image73, i).place(12400, 4200, 1200, 1200).setVisible(false).loadPicture();
    // The two noise pictures are added one by one because their heights differ, 750 and 1950.
    f.add(Kind::Image, c.Image78, 0).place(12400, 5500, 2250, 750).setVisible(false).loadPicture();
    f.add(Kind::Image, c.Image78, 1).place(12400, 6400, 2250, 1950).setVisible(false).loadPicture();

    // These three wait until the slots above have loaded their pictures. The starting state is no
    // threat, the short noise band and an unlit master lamp.
    radar.Image72.showPictureOf(c.Image70[5]);
    radar.Image77.showPictureOf(c.Image78[0]);
    masterLamp.Image14.showPictureOf(c.Image15[0]);

    // Three parallel arrays, read with one index: entry i of each describes the same mark. Label41
    // stands between Label43 and Label42 because it is the middle "0", so the label numbers do not
    // follow the scale.
    Element* scaleMarks[] = {&bank.Label43, &bank.Label41, &bank.Label42};
    const char* scaleTexts[] = {"L", "0", "R"};
    const double scaleTops[] = {120, 400, 685};
    for (int i = 0; i < 3; ++i)
        scaleMarks[i]
            ->place(1560, scaleTops[i], 375, 255)
            .setCaption(scaleTexts[i])
            .setForeColor(0xFF8080)
            .setAlignment(Alignment::Center);

    // Finishes the points rows that Form1Level::build left bare, again with parallel arrays. Their
    // tops are at y 150, 420 and 690, and the last row ends at 945, inside the legend box that
    // ends at 960. The zeros in the texts hold the place of the real values, and the rows stay
    // hidden for now.
    Element* pointsRows[] = {&level.Label59, &level.Label62, &level.Label63};
    const char* pointsTexts[] = {"0000Point + 00Power", "0000Point + 00Power ", "0000Point + 00Power"};
    const Color pointsColors[] = {0x0060D0, 0x00C0C0, 0x00C000};
    for (int i = 0; i < 3; ++i)
        pointsRows[i]
            ->place(2160, 150 + 270 * i, 1815, 255)
            // The rows stand on the legend box Shape4, which ends short of their own boxes: in the
            // substitute face at the panel's 9 points the last letter would cross its border.
            .setFont("ＭＳ Ｐゴシック", 8.25)
            .setCaption(pointsTexts[i])
            .setForeColor(pointsColors[i])
            .setVisible(false);

    // Each status lamp starts with the unlit picture of its pair.
    Element* statusLampsInRow[] = {&statusLamps.Image22, &statusLamps.Image24, &statusLamps.Image25,
                                   &statusLamps.Image23, &statusLamps.Image35};
    // Lamp k takes slot 0 of pair k, which is why both arrays need the same order. The fifth lamp
    // lands at x 120 + 720 * 4 = 3000, where the rule Line17 ends.
    for (int k = 0; k < 5; ++k)
        statusLampsInRow[k]->place(120 + 720 * k, 360, 600, 300).showPictureOf((*lampSlots[k])[0]);

    // One entry serves two beams, one from each side. The first pair runs in the middle at 60 with
    // the brightest colour, and the next pairs lie 10 and then 20 to either side in darker shades,
    // so each side's bundle fades outwards.
    const double beamOffsets[] = {60, 50, 70, 40, 80};
    const Color lockOnColors[] = {0xC0FFFF, 0x00A0A0, 0x00A0A0, 0x006060, 0x006060};
    for (int i = 0; i < 10; ++i) {
        double offset = beamOffsets[i / 2];
        // Even beams start at the left, odd ones at the right, and both come down to the same
        // point. Beam 3, for example, has offset 50 and runs from (7450, 160) to (3650, 5120). The
        // ends spread from x 3640 to 3680 around 3660, the centre of the reticle Image18, so
        // moving one at load calls for moving the other.
        f.add(Kind::Line, c.Line25, i, &Picture1)
            .setLine((i % 2 ? 7400 : 100) + offset, 160, 3600 + offset, 5120)
            .setBorderColor(lockOnColors[i / 2])
            .setVisible(false);
    }
    return c;
}

}  // namespace velmora
