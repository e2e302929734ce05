#!/usr/bin/env bash
# The decoy closed by the window manager brings the main window back with its
# menu bar working from the keyboard: Alt, Left (round to "終了"), Return ask
# for the exit, and the program ends through it. The way there is the one a
# random session took on a loaded machine: Esc while the intro plays, the title
# reached behind the decoy, another program taking the keyboard and giving it
# back, then openbox's Alt+F4 on the decoy while the program is held back, so
# that the close, the Alt's release and the main window's return reach it all
# at once.
set -euo pipefail
velmora=$1
out=$2
scn="$out/e2e-decoy_closed_menu_ends.scn"
rm -f "$scn"
velmora_args=(--record "$scn")
with_window_manager=1
source "$(dirname "$0")/../support/e2e_start.sh"
shot="$out/e2e-decoy_closed_menu_ends.png"
fail() { echo "$1"; screen "$shot"; exit 1; }
# recorded_since LINE: the keys the game got after the first LINE lines of the recording.
recorded_since() { tail -n "+$(($1 + 1))" "$scn" | grep "^key " | tr '\n' ' ' || true; }

key_to "$win" Escape
wait_until 10 window_shown "^Dobrix - " || fail "Esc in the intro showed no decoy"
recorded_title "$scn" || fail "the intro did not end behind the decoy"
decoy=$(window_named "^Dobrix - ")

xmessage -name other "another program" &
other=$!
pids+=($other)
wait_until 10 window_shown "^other$" || fail "no other program"
xdotool windowactivate --sync "$(window_named "^other$")" 2> /dev/null || true
sleep 1
kill "$other"
wait_until 10 window_gone "^other$"

xdotool windowactivate --sync "$decoy" 2> /dev/null || true
kill -STOP "$pid"
xdotool key alt+F4
sleep 1
kill -CONT "$pid"
wait_until 10 window_gone "^Dobrix - " || fail "the window manager's close left the decoy"
wait_until 10 window_shown "^VELMORA$" || fail "the main window did not come back"

before=$(wc -l < "$scn")
key_to "$win" alt Left Return
wait_until 10 window_shown "^終了$" ||
  fail "Alt, Left, Return did not ask for the exit; the game got: $(recorded_since "$before")"
screen "$shot"
if recorded_since "$before" | grep -qE "key (37|13) "; then
  fail "the menu bar's keys reached the title menu: $(recorded_since "$before")"
fi
xdotool windowfocus --sync "$(window_named "^終了$")"
# Cancel is the default: the button before it is OK.
xdotool key shift+Tab space
wait_until 10 other_window_shown "^VELMORA$" || fail "no farewell box"
xdotool windowfocus --sync "$(other_window "^VELMORA$")"
xdotool key Return
ended_cleanly
grep -q "^expect app.ended True$" "$scn" || fail "the recording does not end with the program"
echo "after the window manager closed the decoy, the menu bar by keyboard ended the program: $shot"
