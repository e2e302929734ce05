#!/usr/bin/env bash
# The real program on GNOME's compositor (a private mutter, nested, Wayland)
# at Qt's scale factor 2 on a monitor of 1600 x 1200 pixels, too small for the
# window's standard size: mutter maximises the window as it maps it, which the
# game hears as a resize; Delete's correction then takes the maximised state
# away and gives the window its standard width, and as much of its height as
# mutter lets a window have on that monitor; no resize back to the maximised
# size follows.
set -euo pipefail
export DISPLAY_SCREEN=1700x1300x24 MUTTER_MODE=1600x1200 QT_SCALE_FACTOR=2
velmora=$1
out=$2
scn="$out/e2e-mutter_small_screen.scn"
rm -f "$scn" "$out/e2e-mutter_small_screen-failed.png"
source "$(dirname "$0")/../support/e2e_mutter.sh"
fail() {
  echo "FAIL: $*"
  import -window root "$out/e2e-mutter_small_screen-failed.png" || true
  echo "screen: $out/e2e-mutter_small_screen-failed.png; recording: $scn"
  grep -E "xdg_toplevel@[0-9]+\.configure|set_maximized|unset_maximized" "$program_log" | tail -n 10 || true
  exit 1
}
resizes() { grep "^resize " "$scn" | tr '\n' ' ' || true; }

wait_until 90 recorded_after 0 "^expect Form1.menuMode -1$" || fail "no title menu"
sleep 2
echo "resizes at the start: $(resizes)"
at=$(lines)
boxes_before=$(grep -c 'set_title("\[VELMO\]' "$program_log" || true)
press Delete
wait_until 10 eval '[ "$(grep -c "set_title(\"\\[VELMO\\]" "$program_log")" -gt "$boxes_before" ]' || fail "Delete opened no box"
sleep 1
press Return
wait_until 10 recorded_after "$at" "^key 46$" || fail "Return did not answer the box"
sleep 4
import -window root "$out/e2e-mutter_small_screen.png"
echo "screen: $out/e2e-mutter_small_screen.png"
echo "resizes: $(resizes)"
last=$(grep "^resize " "$scn" | tail -n1)
[[ "$last" =~ ^resize\ 9960\ ([0-9]+)$ ]] && ((BASH_REMATCH[1] <= 9330)) ||
  fail "after the correction the window is $last: $(resizes)"
kill "$pid"
