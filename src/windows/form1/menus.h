#pragma once
// The menu bar of the main window: the game menu, the settings menu, the
// emergency hide and the exit entry.
#include "platform/form.h"

namespace velmora {

struct Form1Menus {
    static Form1Menus build(Form& f);

    MenuEntry& Game0;     // "ゲーム" (game) menu
    MenuEntry& Games1;    // "ゲーム開始": start a game
    MenuEntry& St1;       // "一時停止" (F8): pause or resume the game
    MenuEntry& ForB1;     // "初期画面（メニュー）に戻る": abandon the running game
    MenuEntry& Games2;    // separator
    MenuEntry& Gameh1;    // "スコア": show the score board
    MenuEntry& game5;     // separator
    MenuEntry& SelectM1;  // "マシーン　選択": open the machine select
    MenuEntry& Other1;    // separator
    MenuEntry& Vers1;     // "バージョン情報" (F1): version information window
    MenuEntry& Set2;      // "設定" (settings) menu
    MenuEntry& Set1;      // "ゲーム動作設定画面": open the game settings window
    MenuEntry& Set3;      // "表示" (view) submenu
    MenuEntry& Set4;      // "ステータス・バーを表示": status line on or off (checked while shown)
    MenuEntry& Set7;      // "処理確認画面のスクロール": event log scrollable (checked) or held
    MenuEntry& other2;    // separator
    MenuEntry& Set41;     // "ゲーム画面サイズ修正": restore the standard window size
    MenuEntry& Hs2;       // "スコア" (score) submenu
    MenuEntry& Gameh10;   // "表示する": show the score board
    MenuEntry& HS1;       // "記録のリセット": clear the best score
    MenuEntry& Hide0;     // "緊急回避" (emergency escape) menu
    MenuEntry& Hide1;     // "雲隠れの術～！ 実行": run the emergency hide
    MenuEntry& End1;      // "終了": top-level exit entry with its own click
};

}  // namespace velmora
