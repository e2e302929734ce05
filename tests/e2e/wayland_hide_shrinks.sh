#!/usr/bin/env bash
# The emergency hide without the decoy ("しない" in the settings) on Wayland (a
# private weston): an untitled box, then the main window as small as weston
# allows, untitled, still on the screen and holding the keyboard, so that a
# real Delete typed into weston brings it back with its name. Meanwhile it
# names no application (its app id, which a shell maps to the game's desktop
# entry, is empty), and gets the game's back with its name.
set -euo pipefail
velmora=$1
out=$2
# The recording tells when the title menu is up.
scn="$out/e2e-wayland_hide_shrinks.scn"
rm -f "$scn"
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_weston.sh"
fail() {
  echo "FAIL: $*"
  screen "$out/e2e-wayland_hide_shrinks-failed.png" || true
  echo "screen: $out/e2e-wayland_hide_shrinks-failed.png"
  toplevels || true
  exit 1
}

client_box "^VELMORA$" || fail "no main window"
menu=$((CH - 576))
# The title menu's fifth entry opens the settings.
wait_until 60 grep -q "^expect Form1.menuMode -1$" "$scn" || fail "no title menu"
sleep 0.5
press Down Down Down Down Return
wait_until 10 view_shown "^動作設定画面" || fail "no settings dialog"
sleep 0.5
client_box "^動作設定画面" || fail "the settings dialog went"
# "しない" under the decoy's frame, then "戻る (OK)".
click_at $((CX + 455)) $((CY + 104))
sleep 0.3
click_at $((CX + 514)) $((CY + 428))
wait_until 5 view_gone "^動作設定画面" || fail "the settings dialog stays"
wait_until 10 eval '[ "$(grep -E "^focus (lost|gained)$" "$scn" | tail -n1)" = "focus gained" ]' || fail "the main window did not get the keyboard back"
sleep 1.5

# Weston gives a window the keyboard only once it has drawn, which a loaded machine can take a
# second to do; the program's own protocol log tells when its keyboard came.
keyboard_enters() { grep -cE "wl_keyboard@[0-9]+\.enter\(" "$program_log" || true; }
# keyboard_back N: the keyboard has come to one of the program's windows since the count was N.
keyboard_back() { wait_until 10 eval "[ \"\$(keyboard_enters)\" -gt $1 ]"; }

entered=$(keyboard_enters)
press Escape
# Untitled to the eye: Qt would otherwise name the box after the program.
wait_until 10 view_shown "^ $" || fail "no untitled box"
keyboard_back "$entered" || fail "the box did not get the keyboard"
entered=$(keyboard_enters)
press Return
# The box goes and the main window shrinks, untitled as the box was: nothing on weston's screen
# names the game (the app id, sent once when the window is made, stays).
shrunk() { [ "$(views_of "^ $")" -eq 1 ] && view "^ $" && [ $((VX2 - VX1)) -lt 200 ]; }
wait_until 5 shrunk || fail "the main window did not shrink untitled: $(toplevels | tr '\t\n' ' |')"
keyboard_back "$entered" || fail "the shrunk window did not get the keyboard back"
screen "$out/e2e-wayland_hide_shrinks.png"
shrunk || fail "the shrunk window is gone from weston's screen"
[ "$(views_of "VELMORA")" -eq 0 ] || fail "a window still names the game: $(toplevels | tr '\t\n' ' |')"

# The protocol's requests in the program's output: the shrunk window's toplevel and the untitled box
# before it took their app ids away.
app_ids() { grep -oE 'xdg_toplevel@[0-9]+\.set_app_id\("[^"]*"\)' "$program_log" || true; }
main_toplevel=$(grep -oE 'xdg_toplevel@[0-9]+\.set_title\("VELMORA"\)' "$program_log" | tail -n1 | grep -oE '@[0-9]+' | tr -d @)
[ -n "$main_toplevel" ] || fail "no main window in the protocol log"
[ "$(app_ids | grep "^xdg_toplevel@$main_toplevel\." | tail -n1)" = "xdg_toplevel@$main_toplevel.set_app_id(\"\")" ] ||
  fail "the shrunk window still names an application: $(app_ids | grep "^xdg_toplevel@$main_toplevel\." | tail -n1)"
# The box: the toplevel made after the main window's app id went names none at last.
box_ids=$(app_ids | awk -v m="xdg_toplevel@$main_toplevel.set_app_id(\"\")" '$0 == m { after = 1; next } after')
[ -n "$box_ids" ] && [ "$(tail -n1 <<< "$box_ids")" = "$(head -n1 <<< "$box_ids" | sed 's/set_app_id.*//')set_app_id(\"\")" ] ||
  fail "the untitled box names an application: $(tr '\n' ' ' <<< "$box_ids")"
asked=$(app_ids | wc -l)

# A player's Delete, through weston's keyboard: the size correction box, then the standard size.
entered=$(keyboard_enters)
press Delete
wait_until 10 view_shown "^\[VELMO\] ゲーム画面サイズ修正$" || fail "Delete did not reach the shrunk window"
keyboard_back "$entered" || fail "the size box did not get the keyboard"
press Return
wait_until 10 eval 'client_box "^VELMORA$" && [ "$CW" -eq 656 ]' || fail "the window did not come back"
app_ids | tail -n +"$((asked + 1))" | grep -qx "xdg_toplevel@$main_toplevel.set_app_id(\"example.velmora.velmora\")" ||
  fail "the window came back without the game's app id: $(app_ids | tail -n +"$((asked + 1))" | tr '\n' ' ')"
echo "shrunk on Wayland, then restored by Delete: $out/e2e-wayland_hide_shrinks.png"
