#pragma once
// The title screen on the playfield: the game's name, the menu caption, the
// six entries and the cursor; also the pause picture and the strip's credit line.
#include "platform/form.h"

#include <array>

namespace velmora {

struct Form1Title {
    static Form1Title build(Form& f, Element& Picture1, Element& Picture12);

    Element& Label1;        // game name "◆ VELMORA ◆", its colour fades in
    Element& Label9;        // "Ver.1.00" under the name, shown from fade step 35
    Element& Label49;       // menu caption "∧ Menu Select ∨", later names the chosen entry; colour pulses
    ElementArray& Label51;  // the two "◆" markers flanking the menu caption: 0 left, 1 right
    Element& Label51_0;     // left "◆" marker
    Element& Label51_1;     // right "◆" marker
    Element& Label3;        // "MENU" heading above the entries
    Element& Line1;         // vertical line left of the entries
    Element& Line3;         // dotted underline that sweeps up under the menu caption once per run
    Element& Label4;        // entry 1 "・ゲーム スタート": start a game
    Element& Label5;        // entry 2 "・スコア・ボード": score board
    Element& Label30;       // entry 3 "・マシーン 選択": machine select
    Element& Label6;        // entry 4 "・ゲーム動作設定画面": game settings window
    Element& Label29;       // entry 5 "・バージョン情報": version information
    Element& Label7;        // entry 6 "・終了": exit
    Element& Image19;       // menu cursor, left of the chosen entry; hidden until first placed
    // While the pause picture is shown the game counts as paused.
    Element& Image58;       // pause banner
    Element& Label8;        // credit line " By Quorvel" on the lower strip

    // The title's texts, which other screens take the place of and give back.
    std::array<Element*, 10> texts() {
        return {&Label1, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label29, &Label30};
    }
};

}  // namespace velmora
