#!/usr/bin/env bash
# The real program on GNOME's compositor (a private mutter, nested, Wayland),
# recorded with --record: in a running game a box that waits for its answer
# keeps the keyboard, though the game clock gives the main window the focus
# every second, and Return answers it; the box and its going are no pause.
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

import -window root "$out/e2e-mutter_session.png"
echo "screen: $out/e2e-mutter_session.png"

[ -z "$(focus_changes "$started")" ] || fail "focus changes among the program's own windows: $(focus_changes "$started")"
keyboard_away
kill "$pid"
echo "played on mutter: $scn"
