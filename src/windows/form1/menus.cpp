/*
 * Builds the menu bar as a tree of named entries and then hangs the keyboard shortcuts from the
 * key table on it. Parents are found by name, so an entry has to exist before anything is added
 * under it.
 */
#include "windows/form1/menus.h"

#include "platform/game_keys.h"

namespace velmora {

namespace {

MenuEntry& under(Form& f, const char* parent) { return *f.findMenu(parent); }

}  // namespace

// The initializers run from top to bottom, so Game0, Set2, Set3, Hs2 and Hide0 exist before
// under() looks them up; keep parents ahead of their children.
Form1Menus Form1Menus::build(Form& f) {
    Form1Menus m{
        .Game0 = f.menu("Game0", "ゲーム"),
        .Games1 = under(f, "Game0").add("Games1", "ゲーム開始"),
        .St1 = under(f, "Game0").add("St1", "一時停止"),
        .ForB1 = under(f, "Game0").add("ForB1", "初期画面（メニュー）に戻る"),
        .Games2 = under(f, "Game0").add("Games2", "-"),
        .Gameh1 = under(f, "Game0").add("Gameh1", "スコア"),
        .game5 = under(f, "Game0").add("game5", "-"),
        .SelectM1 = under(f, "Game0").add("SelectM1", "マシーン　選択"),
        .Other1 = under(f, "Game0").add("Other1", "-"),
        .Vers1 = under(f, "Game0").add("Vers1", "バージョン情報"),
        .Set2 = f.menu("Set2", "設定"),
        .Set1 = under(f, "Set2").add("Set1", "ゲーム動作設定画面"),
        .Set3 = under(f, "Set2").add("Set3", "表示"),
        .Set4 = under(f, "Set3").add("Set4", "ステータス・バーを表示"),
        .Set7 = under(f, "Set3").add("Set7", "処理確認画面のスクロール"),
        .other2 = under(f, "Set3").add("other2", "-"),
        .Set41 = under(f, "Set3").add("Set41", "ゲーム画面サイズ修正"),
        .Hs2 = under(f, "Set2").add("Hs2", "スコア"),
        .Gameh10 = under(f, "Hs2").add("Gameh10", "表示する"),
        .HS1 = under(f, "Hs2").add("HS1", "記録のリセット"),
        .Hide0 = f.menu("Hide0", "緊急回避"),
        .Hide1 = under(f, "Hide0").add("Hide1", "雲隠れの術～！ 実行"),
        .End1 = f.menu("End1", "終了"),
    };
    // Keys without a menu entry are skipped. A name given in the table must match an entry created
    // above, since the lookup result is used directly.
    for (const keys::GameKey& key : keys::gameKeys())
        if (key.menuEntry) f.findMenu(key.menuEntry)->addShortcut(key.name);
    m.Set4.setChecked(true);
    m.Set7.setChecked(true);
    return m;
}

}  // namespace velmora
