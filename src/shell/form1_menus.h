/*
 * Builds the menu bar as a tree of entries held by reference: the form makes each top-level menu,
 * and every other entry is added to its parent. Members initialise in declaration order, so the
 * form reference stands first and a parent must stay above its children. The constructor body runs
 * after the whole tree exists, so it can set shortcuts and check marks.
 */
#pragma once
// The menu bar of the main window.
#include "platform/form.h"

namespace velmora {

struct Form1Menus {
    explicit Form1Menus(Form& f) : f_(f) {
        St1.setShortcut("F8");
        Vers1.setShortcut("F1");
        Set4.setChecked(true);
        // This check lasts only until the load, because Form_Load clears it again.
        Set7.setChecked(true);
    }

    Form& f_;
    MenuEntry& Game0 = f_.menu("Game0", "ゲーム");
    MenuEntry& Games1 = Game0.add("Games1", "ゲーム開始");
    MenuEntry& St1 = Game0.add("St1", "一時停止");
    MenuEntry& ForB1 = Game0.add("ForB1", "初期画面（メニュー）に戻る");
    MenuEntry& Games2 = Game0.add("Games2", "-");
    MenuEntry& Gameh1 = Game0.add("Gameh1", "スコア");
    MenuEntry& game5 = Game0.add("game5", "-");
    MenuEntry& SelectM1 = Game0.add("SelectM1", "マシーン　選択");
    MenuEntry& Other1 = Game0.add("Other1", "-");
    MenuEntry& Vers1 = Game0.add("Vers1", "バージョン情報");

    MenuEntry& Set2 = f_.menu("Set2", "設定");
    MenuEntry& Set1 = Set2.add("Set1", "ゲーム動作設定画面");
    MenuEntry& Set3 = Set2.add("Set3", "表示");
    MenuEntry& Set4 = Set3.add("Set4", "ステータス・バーを表示");
    MenuEntry& Set7 = Set3.add("Set7", "処理確認画面のスクロール");
    MenuEntry& other2 = Set3.add("other2", "-");
    MenuEntry& Set41 = Set3.add("Set41", "ゲーム画面サイズ修正");
    MenuEntry& Hs2 = Set2.add("Hs2", "スコア");
    MenuEntry& Gameh10 = Hs2.add("Gameh10", "表示する");
    MenuEntry& HS1 = Hs2.add("HS1", "記録のリセット");

    MenuEntry& Hide0 = f_.menu("Hide0", "緊急回避");
    MenuEntry& Hide1 = Hide0.add("Hide1", "雲隠れの術～！ 実行");

    MenuEntry& End1 = f_.menu("End1", "終了");
};

}  // namespace velmora
