/*
 * Builds the title screen's elements on the playfield panel, and one caption on the lower strip.
 * The elements are created by the member initialisers in declaration order, which is also the
 * order in which they are added to their panel. The six entry labels are created bare, and the
 * constructor body then gives them position, text, font and colour from one table. Clicks and
 * colour changes are attached elsewhere, through these references.
 */
#pragma once
// The title screen on the playfield: the game's name, the menu caption, the
// six entries and the cursor.
#include "shell/form1_panels.h"

namespace velmora {

struct Form1Title {
    Form1Title(Form& f, Form1Panels& p) : f_(f), p_(p) {
        struct Entry {
            const char* text;
            double points;
            Color color;
            double top;
        };
        // The rows are 360 apart from 3120, so entry 6 lies at 3120 + 5 * 360 = 4920. The height
        // of 315 leaves a gap of 45 between rows.
        const Entry entries[] = {
            {"・ゲーム スタート", 11.25, 0xC0FFC0, 3120}, {"・スコア・ボード", 9.75, 0xFFFFC0, 3480},
            {"・マシーン 選択", 9.75, 0xFFC0C0, 3840},    {"・ゲーム動作設定画面", 9.75, 0xC0FFFF, 4200},
            {"・バージョン情報", 9.75, 0xC0E0FF, 4560},   {"・終了", 9.75, 0xC0C0FF, 4920},
        };
        // Paired with the table by index, so the order here is the order on the screen and not
        // that of the label numbers: index 2 is Label30 and index 4 is Label29. The click handlers
        // are tied to the labels, so moving one here without its row would put a caption on
        // another entry's action.
        Element* labels[] = {&Label4, &Label5, &Label30, &Label6, &Label29, &Label7};
        for (int i = 0; i < 6; ++i)
            labels[i]->place(3000, entries[i].top, 2415, 315)
                .setCaption(entries[i].text)
                .setFont("ＭＳ Ｐゴシック", entries[i].points, true)
                .setForeColor(entries[i].color)
                .setMousePointer(Pointer::Custom);
    }

    Form& f_;
    Form1Panels& p_;
    // Black on the panel's black background, so the name can't be seen until its colour is
    // changed.
    Element& Label1 = f_.add(Kind::Label, "Label1", &p_.Picture1)
                          .place(960, 720, 5775, 495)
                          .setCaption("◆ VELMORA ◆")
                          .setFont("ＭＳ Ｐゴシック", 24, true)
                          .setAlignment(Alignment::Center)
                          .setForeColor(0x000000);
    Element& Label9 = f_.add(Kind::Label, "Label9", &p_.Picture1)
                          .place(5640, 1200, 1455, 375)
                          .setCaption("Ver.1.00")
                          .setFont("Arial", 14.25)
                          .setForeColor(0x80C0FF)
                          .setVisible(false);
    Element& Label49 = f_.add(Kind::Label, "Label49", &p_.Picture1)
                           .place(1920, 2040, 3735, 495)
                           .setCaption("∧ Menu Select ∨")
                           .setFont("ＭＳ Ｐゴシック", 21.75)
                           .setAlignment(Alignment::Center)
                           .setForeColor(0x000000);
    // The array reference must be initialised before the two members below, which add themselves
    // to it.
    ElementArray& Label51 = f_.array("Label51");
    Element& Label51_0 = f_.add(Kind::Label, Label51, 0, &p_.Picture1)
                             .place(1560, 2280, 495, 495)
                             .setCaption("◆")
                             .setFont("ＭＳ ゴシック", 14.25)
                             .setForeColor(0xC0C0C0);
    Element& Label51_1 = f_.add(Kind::Label, Label51, 1, &p_.Picture1)
                             .place(5640, 2280, 615, 495)
                             .setCaption("◆")
                             .setFont("ＭＳ ゴシック", 14.25)
                             .setForeColor(0xC0C0C0);
    Element& Label3 = f_.add(Kind::Label, "Label3", &p_.Picture1)
                          .place(2280, 2760, 1095, 375)
                          .setCaption("MENU")
                          .setFont("ＭＳ Ｐゴシック", 14.25, true)
                          .setForeColor(0x8080FF)
                          .setAlignment(Alignment::Center);
    // Stands 120 to the left of the entries, which begin at 3000.
    Element& Line1 = f_.add(Kind::Line, "Line1", &p_.Picture1).setLine(2880, 3120, 2880, 5040).setBorderColor(0x80C0FF);
    // Gets no end points here; whoever shows it has to set them first.
    Element& Line3 =
        f_.add(Kind::Line, "Line3", &p_.Picture1).setBorderColor(0x808080).setBorderWidth(3).setDotted(true).setVisible(false);
    Element& Label4 = f_.add(Kind::Label, "Label4", &p_.Picture1);
    Element& Label5 = f_.add(Kind::Label, "Label5", &p_.Picture1);
    Element& Label30 = f_.add(Kind::Label, "Label30", &p_.Picture1);
    Element& Label6 = f_.add(Kind::Label, "Label6", &p_.Picture1);
    Element& Label29 = f_.add(Kind::Label, "Label29", &p_.Picture1);
    Element& Label7 = f_.add(Kind::Label, "Label7", &p_.Picture1);
    // Starts level with entry 1. Its right edge is 2640 + 300 = 2940, which leaves 60 before the
    // entry texts.
    Element& Image19 =
        f_.add(Kind::Image, "Image19", &p_.Picture1).place(2640, 3120, 300, 210).setVisible(false).loadPicture();
    // While the pause picture is shown the game counts as paused.
    Element& Image58 =
        f_.add(Kind::Image, "Image58", &p_.Picture1).place(2160, 2520, 3150, 600).setVisible(false).loadPicture();
    // Fits the strip exactly at the bottom: 600 + 255 = 855, the height of Picture12.
    Element& Label8 = f_.add(Kind::Label, "Label8", &p_.Picture12)
                          .place(5880, 600, 1695, 255)
                          .setCaption(" By Quorvel")
                          .setForeColor(0x004080);
};

}  // namespace velmora
