#pragma once
// The animated version window: the name rises, a green line sweeps across,
// the credits scroll for as long as it is open, and ">>MORE>>" widens it to
// show facts about the machine.
#include "platform/form.h"

#include <array>
#include <cstdint>

namespace velmora {

class Form5 : public Form {
public:
    explicit Form5(Scheduler& scheduler);

    // The emblem and the icon are the main window's pictures, given at load.
    Element& Image3 = add(Kind::Image, "Image3").place(2760, 2040, 810, 810);
    Element& Image1 = add(Kind::Image, "Image1").place(1320, 4560, 480, 480);
    Element& Label1 = add(Kind::Label, "Label1")
                          .place(1920, 4680, 2895, 375)
                          .setCaption("VELMORA")
                          .setForeColor(0xC0C0C0)
                          .setFont("Arial", 14.25, true);

    // The credits: set 0 in Japanese, set 1 in English below it. They are
    // declared before Picture2 so that they pass under it.
    ElementArray& Label2 = creditLine(0);
    ElementArray& Label3 = creditLine(1);
    ElementArray& Label4 = creditLine(2);
    ElementArray& Label5 = creditLine(3);
    ElementArray& Label6 = creditLine(4);
    ElementArray& Label7 = creditLine(5);
    ElementArray& Label8 = creditLine(6);
    // The seven labels of a set, top line first.
    std::array<Element*, 7> credits(int set) const {
        return {&Label2[set], &Label3[set], &Label4[set], &Label5[set], &Label6[set], &Label7[set], &Label8[set]};
    }

    // A borderless black mask: the credits vanish under it.
    Element& Picture2 =
        add(Kind::PicturePanel, "Picture2").place(0, 5160, 6135, 255).setBackColor(0x000000).setBorder(false);
    Element& Line2 = add(Kind::Line, "Line2").setLine(0, 5070, 15, 5085).setBorderColor(0x00C000);
    Element& Line3 = add(Kind::Line, "Line3").setLine(870, 0, 885, 15).setBorderColor(0x00C000);

    // The box around ">>MORE>>".
    Element& Line4 = add(Kind::Line, "Line4").setLine(5040, 360, 6000, 360);
    Element& Line5 = add(Kind::Line, "Line5").setLine(5040, 360, 5040, 660);
    Element& Line6 = add(Kind::Line, "Line6").setLine(5040, 660, 6000, 660);
    Element& Line7 = add(Kind::Line, "Line7").setLine(6000, 360, 6000, 660);
    std::array<Element*, 4> boxLines() { return {&Line4, &Line5, &Line6, &Line7}; }
    Element& Label9 = add(Kind::Label, "Label9")
                          .place(5115, 440, 855, 195)
                          .setCaption(">>MORE>>")
                          // One size down: the substitute face's ">" is too wide for the box at 9 pt.
                          .setFont("ＭＳ Ｐゴシック", 8.25)
                          .setForeColor(0x00FF00)
                          .setAlignment(Alignment::Center)
                          .setMousePointer(Pointer::Custom)
                          .setEnabled(false);

    // System information, beyond the first width of the window. The symbol
    // font's character is a small emblem of our own.
    Element& Label11 =
        add(Kind::Image, "Label11").place(6360, 160, 375, 375).setVisible(false).loadPicture("velmora-symbol");
    Element& Label10 = add(Kind::Label, "Label10")
                           .place(6720, 240, 3255, 255)
                           .setCaption("Information about system.")
                           .setForeColor(0xFF8080)
                           .setFont("ＭＳ ゴシック", 9.75, true)
                           .setVisible(false);
    Element& Label12 = info("Label12", "◆パス：", 6480, 840, 3495, 375, 0xFFC0C0);
    Element& Label13 = info("Label13", "◆このソフトの存在するドライブの種類：", 6480, 1320, 3495, 255, 0xFFAAAA);
    Element& Label14 = value("Label14", 7080, 1560);
    Element& Label15 = info("Label15", "◆ドライブ全体の容量：", 6480, 1800, 3495, 255, 0xFFAAAA);
    Element& Label16 = value("Label16", 7080, 2040);
    Element& Label17 = info("Label17", "◆ドライブの空き容量：", 6480, 2280, 3495, 255, 0xFFAAAA);
    Element& Label18 = value("Label18", 7080, 2520);
    Element& Label19 = info("Label19", "◆ドライブの使用可能な容量：", 6480, 2760, 3495, 255, 0xFFAAAA);
    Element& Label20 = value("Label20", 7080, 3000);
    Element& Label21 = info("Label21", "◆画面の解像度：", 6480, 3240, 3495, 255, 0xFFAAAA);
    Element& Label22 = value("Label22", 7200, 3480).setWidth(2655);
    // A thin rule under the facts.
    Element& Label23 = add(Kind::Label, "Label23")
                           .place(7200, 3960, 2175, 60)
                           .setBorder(true)
                           .setBackStyle(1)
                           .setBackColor(0xC0C0C0)
                           .setVisible(false);
    // Label12 to Label23, in the order the reveal shows them.
    std::array<Element*, 12> facts() {
        return {&Label12, &Label13, &Label14, &Label15, &Label16, &Label17,
                &Label18, &Label19, &Label20, &Label21, &Label22, &Label23};
    }
    // The five values, in the order the reveal shows them again.
    std::array<Element*, 5> values() { return {&Label14, &Label16, &Label18, &Label20, &Label22}; }

    Timer& Timer1 = timer("Timer1", 100);  // opening sequence and music
    Timer& Timer2 = timer("Timer2", 100);  // credits
    Timer& Timer4 = timer("Timer4", 100);  // system information reveal

    std::int16_t& versionTick = newVariable<std::int16_t>("versionTick", 0);
    std::int16_t& moreTick = newVariable<std::int16_t>("moreTick", 0);

private:
    // Both labels of the credit line `row` (0 for Label2).
    ElementArray& creditLine(int row);
    Element& info(const char* name, const char* caption, double left, double top, double width, double height,
                  Color colour);
    Element& value(const char* name, double left, double top);
};

}  // namespace velmora
