#!/usr/bin/env bash
# The real program on GNOME's compositor (a private mutter, nested, Wayland),
# recorded with --record: in a running game a box that waits for its answer
# keeps the keyboard, though the game clock gives the main window the focus
# every second, and Return answers it; the box and its going are no pause.
# A drag of the main window, or of the version window over it, by the title
# bar that Qt draws itself is no pause either, though mutter keeps the keyboard
# for the move and gives it back only a second or two after the release.
# The monitor is 1800 x 1380 pixels at scale 2, where mutter's logical units
# are its pixels: the screen size the program reads is still the pixels'.
set -euo pipefail
export DISPLAY_SCREEN=1920x1440x24 MUTTER_MODE=1800x1380 MUTTER_SCALE=2
velmora=$1
out=$2
scn="$out/e2e-mutter_session.scn"
rm -f "$scn" "$out/e2e-mutter_session-failed.png"
source "$(dirname "$0")/../support/e2e_mutter.sh"

fail() {
  echo "FAIL: $*"
  import -window root "$out/e2e-mutter_session-failed.png" || true
  echo "screen: $out/e2e-mutter_session-failed.png; recording: $scn"
  echo "--- the program's keyboard on Wayland (protocol events):"
  grep -E "wl_keyboard@[0-9]+\.(enter|leave)|set_title" "$program_log" | tail -n 30 || true
  exit 1
}

wait_until 90 recorded_after 0 "^expect Form1.menuMode -1$" || fail "no title menu"
grep -q "^start .* screen=1800x1380 " "$scn" || fail "the screen read is not the monitor's pixels: $(grep -o "screen=[^ ]*" "$scn")"
sleep 0.5
at=$(lines)
press Down Return
wait_until 15 recorded_after "$at" "^expect Form1.menuMode 0$" || fail "Down, Return did not start a game"
started=$(lines)
# Past the fuel's fill, so that the game clock runs and gives the main window the focus every second.
sleep 6

# main_window_at FILE: sets TOP and LEFT, the screen's first light rows and columns of the main window
# (its title bar, on mutter's dark desktop), which mutter centres across the monitor.
main_window_at() {
  light() { convert "$1" -crop "$2" +repage -colorspace gray -threshold 70% txt:- | awk -v xy="$3" '
    /#FFFFFF/ && !found { split($1, a, /[,:]/); print a[xy]; found = 1 }'; }
  TOP=$(light "$1" 1x600+900+0 2)
  [ -n "$TOP" ] || fail "no main window crosses the middle of the screen"
  LEFT=$(light "$1" "900x1+0+$((TOP + 20))" 1)
}
# drag_title X Y NAME: drags the title bar at X,Y 100 pixels to the right in two seconds, as a player
# does, with the screenshot NAME during the drag; fails unless the press asked mutter for a move and
# mutter gave the keyboard back after it.
drag_title() {
  local moves returns
  moves=$(grep -c "xdg_toplevel@[0-9]*\.move(" "$program_log" || true)
  returns=$(grep -c "wl_keyboard@[0-9]*\.enter(" "$program_log" || true)
  xdotool mousemove "$1" "$2" sleep 0.5 mousedown 1
  for _ in $(seq 20); do xdotool mousemove_relative 5 0 sleep 0.1; done
  screen "$out/e2e-mutter_session-$3.png"
  echo "screen: $out/e2e-mutter_session-$3.png"
  xdotool mouseup 1
  [ "$(grep -c "xdg_toplevel@[0-9]*\.move(" "$program_log")" -gt "$moves" ] ||
    fail "$3: the press asked mutter for no move"
  wait_until 30 eval '[ "$(grep -c "wl_keyboard@[0-9]*\.enter(" "$program_log")" -gt "$returns" ]' ||
    fail "$3: mutter did not give the keyboard back after the move"
}
screen "$out/e2e-mutter_session-before-drag.png"
main_window_at "$out/e2e-mutter_session-before-drag.png"
top=$TOP
left=$LEFT
at=$(lines)
drag_title 900 $((top + 20)) drag
# Settled, with its title bar lit again; a loss told late shows in the last check, over the whole game.
sleep 2
screen "$out/e2e-mutter_session-dragged.png"
main_window_at "$out/e2e-mutter_session-dragged.png"
[ "$TOP" -eq "$top" ] && [ "$LEFT" -eq $((left + 100)) ] ||
  fail "the drag of 100 pixels to the right moved the main window from $left,$top to $LEFT,$TOP"
[ -z "$(focus_changes "$at")" ] || fail "a drag of the main window by its title bar: $(focus_changes "$at")"

# Delete opens the size box; it stays for some ticks of the clock, then Return answers it.
at=$(lines)
boxes_before=$(grep -c 'set_title("\[VELMO\]' "$program_log" || true)
press Delete
# The recording has the key once the box is answered; the box's title shows it came.
wait_until 10 eval '[ "$(grep -c "set_title(\"\\[VELMO\\]" "$program_log")" -gt "$boxes_before" ]' || fail "Delete opened no box"
sleep 3
import -window root "$out/e2e-mutter_session-box.png"
echo "screen: $out/e2e-mutter_session-box.png"
press Return
wait_until 10 recorded_after "$at" "^key 46$" || fail "Return did not answer the box the game clock ran behind"
recorded_after "$at" "^answer OK" || fail "the box was not answered with OK"
sleep 2

# The version window over the running game, with F1, then a click on it: mutter keeps the keyboard
# there against the game clock's focus to the main window, and the next key is the game's.
at=$(lines)
press F1
wait_until 10 eval 'grep -q "set_title(\"バージョン情報\")" "$program_log"' || fail "F1 did not open the version window"
sleep 3
# mutter puts it at the top left corner of its monitor.
xdotool mousemove 400 400 click 1
sleep 2
press Left
wait_until 10 recorded_after "$at" "^key 37$" || fail "Left after the version window did not reach the game"
sleep 1
# The version window dragged by its title bar.
drag_title 300 25 version-drag
sleep 2

import -window root "$out/e2e-mutter_session.png"
echo "screen: $out/e2e-mutter_session.png"

[ -z "$(focus_changes "$started")" ] || fail "focus changes among the program's own windows: $(focus_changes "$started")"
keyboard_away
kill "$pid"
echo "played on mutter: $scn"
