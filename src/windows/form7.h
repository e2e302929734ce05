/*
 * Lays out a window that looks like a database program at work, with lists, text, progress bar and
 * menus. The initialisers create the controls, then the constructor in form7.cpp fills Text1 and
 * the idle menus. wireDecoy connects only loading, closing, Timer1, Picture1 and the version
 * entry; the rest is scenery.
 */
#pragma once
// The decoy: a database program busy with its work, standing in for the game.
#include "platform/form.h"

#include <cstdint>

namespace velmora {

class Form7 : public Form {
public:
    explicit Form7(Scheduler& scheduler);

    Element& Label1 = add(Kind::Label, "Label1").place(3480, 360, 1335, 255).setCaption("ﾃﾞｰﾀﾍﾞｰｽ番号");
    // Stays empty until the constructor adds boxes 0 and 1, so no other initialiser may use its
    // elements.
    ElementArray& Text1 = array("Text1");
    // The dash between the two number boxes: box 0 ends at 4680 + 1095 = 5775, box 1 starts at
    // 6240.
    Element& Line1 = add(Kind::Line, "Line1").setLine(5880, 480, 6120, 480).setBorderWidth(2);
    Element& Drive1 = add(Kind::DriveList, "Drive1").place(120, 360, 3135, 300).setEnabled(false).setBackColor(0xC0C0C0);
    Element& Dir1 = add(Kind::FolderList, "Dir1").place(120, 840, 3135, 720).setEnabled(false).setBackColor(0xC0C0C0);
    Element& File1 = add(Kind::FileList, "File1").place(120, 1680, 3135, 4410).setEnabled(false).setBackColor(0xC0C0C0);
    Element& Text2 =
        add(Kind::TextBox, "Text2").place(3720, 840, 6495, 5175).setBackColor(0xC0C0C0).setText("処理中です - 内容を表示できません。");
    // Lies over the right edge of Text2, both ending at 10215, and must be declared after it to
    // stay on top.
    Element& VScroll1 = add(Kind::ScrollBar, "VScroll1").place(9960, 840, 255, 5175).setEnabled(false);
    Element& Frame1 = add(Kind::Frame, "Frame1").place(120, 6240, 10095, 1095).setCaption("インフォメーション");
    Element& ProgressBar1 = add(Kind::ProgressBar, "ProgressBar1", &Frame1).place(360, 360, 6735, 255).setRange(0, 100);
    Element& Label2 = add(Kind::Label, "Label2", &Frame1)
                          .place(360, 720, 6615, 255)
                          .setCaption("通常処理中です・・・")
                          .setAlignment(Alignment::Center);
    Element& Check1 = add(Kind::CheckBox, "Check1", &Frame1).place(7320, 240, 1215, 255).setCaption("データ整理");
    Element& Check2 = add(Kind::CheckBox, "Check2", &Frame1).place(7320, 480, 1095, 255).setCaption("書き込み");
    Element& Check3 = add(Kind::CheckBox, "Check3", &Frame1).place(7320, 720, 1455, 255).setCaption("エラーチェック");
    // The way back to the game: a click here runs the same handler as closing the window.
    Element& Picture1 = add(Kind::PicturePanel, "Picture1", &Frame1).place(9360, 240, 615, 615).setBackColor(0x000000);
    Timer& Timer1 = timer("Timer1", 1000);

    MenuEntry& file = menu("file", "ファイル");
    MenuEntry& edit = menu("edit", "編集");
    MenuEntry& settings = menu("settings", "設定");
    MenuEntry& view = menu("view", "表示");
    MenuEntry& database = menu("database", "データベース");
    MenuEntry& tools = menu("tools", "ツール");
    // Left out of the constructor's loop of idle entries, since it has a working one. It must be
    // declared before version, which is added to it.
    MenuEntry& help = menu("help", "ヘルプ");
    MenuEntry& version = help.add("version", "バージョン情報");

    std::int16_t& decoyTick = newVariable<std::int16_t>("decoyTick", 0);
};

}  // namespace velmora
