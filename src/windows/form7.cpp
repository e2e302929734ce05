#include "windows/form7.h"

namespace velmora {

Form7::Form7(Scheduler& scheduler) : Form(scheduler, "Form7") {
    setCaption("Dobrix - [#16] 処理中です。しばらくお待ち下さい・・・ <HOLD>");
    setBackColor(0xC0C0C0);
    setSize(10380, 7485);
    add(Kind::TextBox, Text1, 0).place(4680, 360, 1095, 270).setText("DB_File0001").setEnabled(false);
    add(Kind::TextBox, Text1, 1)
        .place(6240, 360, 1095, 270)
        .setText("0000000016")
        .setAlignment(Alignment::Right)
        .setEnabled(false);
    // Each menu holds one entry that does nothing, as a busy program's menus would.
    int n = 0;
    for (MenuEntry* m : {&file, &edit, &settings, &view, &database, &tools}) m->add("idle" + std::to_string(++n), "");
}

}  // namespace velmora
