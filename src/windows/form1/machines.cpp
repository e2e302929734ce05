/*
 * Builds the machine select screen on the playfield: a heading and one button for each entry of
 * kMachines. The table supplies name and font size, helper functions give the position, and the
 * index ties button, table entry and artwork together.
 */
#include "windows/form1/machines.h"

#include "windows/machine_table.h"

namespace velmora {

Form1Machines Form1Machines::build(Form& f, Element& Picture1) {
    Form1Machines m{
        .Option1 = f.array("Option1"),
        .Label31 = f.add(Kind::Label, "Label31", &Picture1)
                       .place(1440, 1320, 4815, 615)
                       .setCaption("Machine Select")
                       .setForeColor(0xC0FFC0)
                       .setFont("ＭＳ Ｐゴシック", 26.25)
                       .setAlignment(Alignment::Center)
                       .setVisible(false),
    };

    // Buttons start both hidden and disabled, so opening the screen has to undo both. Reordering
    // kMachines changes which index, and so which artwork, a name gets.
    for (int i = 0; i < static_cast<int>(kMachines.size()); ++i) {
        f.add(Kind::OptionButton, m.Option1, i, &Picture1)
            .place(machineButtonLeft(i), machineButtonTop(i), 1335, 855)
            .setCaption(kMachines[i].name)
            .setBackColor(0x404040)
            .setForeColor(0xC0C0C0)
            .setFont("ＭＳ Ｐゴシック", kMachines[i].fontPoints, true)
            .setMousePointer(Pointer::Custom)
            .setVisible(false)
            .setEnabled(false);
        // The machine's own picture is the ship's size, not the button's.
        Element& button = m.Option1[i];
        button.setPicture(Picture::load(button.fullName(), artworkName("Option1", i), 165, 255));
    }
    return m;
}

}  // namespace velmora
