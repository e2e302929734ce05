#!/usr/bin/env bash
# The emergency hide without the decoy ("しない" in the settings): an untitled
# box, then the main window as small as the window system allows, still
# mapped, known to the window manager and holding the keyboard, so that a
# real Delete press brings it back.
set -euo pipefail
velmora=$1
out=$2
with_window_manager=1
source "$(dirname "$0")/../support/e2e_start.sh"
fail() { echo "$1"; screen "$out/e2e-hide_shrinks.png"; exit 1; }

client_geometry "$win"
menu=$((H - 576))
wait_until 30 canvas_is 560 140 0,16,0 || fail "no title menu"
sleep 0.5
key_to "$win" Down Down Down Down Return
wait_until 10 window_shown "^動作設定画面" || fail "no settings dialog"
settings=$(window_named "^動作設定画面")
sleep 0.5
client_geometry "$settings"
# "しない" under the decoy's frame, then "戻る (OK)".
xdotool mousemove $((X + 455)) $((Y + 104)) click 1
sleep 0.3
xdotool mousemove $((X + 514)) $((Y + 428)) click 1
wait_until 5 window_gone "^動作設定画面" || fail "the settings dialog stays"

key_to "$win" Escape
# Untitled to the eye: Qt would otherwise name the box after the program.
wait_until 10 window_shown "^ $" || fail "no untitled box"
box=$(window_named "^ $")
xdotool windowfocus --sync "$box"
xdotool key Return
wait_until 5 window_gone "^ $" || fail "the box stays"
sleep 0.5
screen "$out/e2e-hide_shrinks.png"
xwininfo -id "$win" | grep -q "Map State: IsViewable" || fail "the shrunk window is not mapped"
xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$win")" || fail "the window manager lost the shrunk window"
wait_until 5 eval '[ "$(xdotool getwindowfocus)" = "$win" ]' || fail "the shrunk window lost the keyboard"

# A player's Delete, through the keyboard: the size correction box, then the standard size.
xdotool key Delete
wait_until 10 window_shown "^\[VELMO\] ゲーム画面サイズ修正$" || fail "Delete did not reach the shrunk window"
xdotool windowfocus --sync "$(window_named "^\[VELMO\] ゲーム画面サイズ修正$")"
xdotool key Return
wait_until 5 eval 'client_geometry "$win"; [ "$W" -eq 656 ]' || fail "the window did not come back"
echo "shrunk, then restored by Delete: $out/e2e-hide_shrinks.png"
