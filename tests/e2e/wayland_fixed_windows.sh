#!/usr/bin/env bash
# The version window and the settings dialog on Wayland (a private weston) have
# a fixed size: a click on the maximise button that Qt's own title bar draws on
# them leaves them their size, and leaves the program and its game running (a
# window that answered weston's maximised state with its own size would end
# the program with a protocol error).
set -euo pipefail
velmora=$1
out=$2
scn="$out/e2e-wayland_fixed_windows.scn"
rm -f "$scn" "$out/e2e-wayland_fixed_windows-failed.png"
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_weston.sh"

fail() {
  echo "FAIL: $*"
  screen "$out/e2e-wayland_fixed_windows-failed.png" || true
  echo "screen: $out/e2e-wayland_fixed_windows-failed.png; recording: $scn"
  toplevels || true
  grep -E "error|xdg_toplevel@[0-9]+\.(configure|set_maximized|unset_maximized)" "$program_log" | tail -n 20 || true
  exit 1
}
lines() { if [ -f "$scn" ]; then wc -l < "$scn"; else echo 0; fi; }
recorded_after() { [ -f "$scn" ] && awk -v n="$1" -v re="$2" 'NR > n && $0 ~ re { found = 1; exit } END { exit !found }' "$scn"; }

# maximise TITLE_REGEX NAME: clicks the maximise button of Qt's title bar on that window (the second
# button from its right edge: 8 pixels of margin, the close button's 18 and 5 between them), waits a
# while and checks that the program still runs and the window kept its box.
maximise() {
  view "$1" || fail "no $2"
  local box="$VX1 $VY1 $VX2 $VY2"
  click_at $((VX2 - 40)) $((VY1 + 15))
  sleep 3
  kill -0 "$pid" 2> /dev/null || fail "maximising the $2 ended the program"
  view "$1" || fail "the $2 went on its maximise button"
  [ "$VX1 $VY1 $VX2 $VY2" = "$box" ] || fail "the $2 went from $box to $VX1 $VY1 $VX2 $VY2"
  screen "$out/e2e-wayland_fixed_windows-$2.png"
  echo "screen: $out/e2e-wayland_fixed_windows-$2.png"
}

wait_until 60 recorded_after 0 "^expect Form1.menuMode -1$" || fail "no title menu"
sleep 0.5
at=$(lines)
press Down Return
wait_until 15 recorded_after "$at" "^expect Form1.menuMode 0$" || fail "Down, Return did not start a game"
sleep 8

press F1
wait_until 10 view_shown "^バージョン情報$" || fail "F1 did not open the version window"
sleep 1
maximise "^バージョン情報$" version
# Its close box, right of the maximise button.
click_at $((VX2 - 17)) $((VY1 + 15))
wait_until 10 view_gone "^バージョン情報$" || fail "the version window's close box did not close it"
sleep 1

# The settings dialog through the menu bar: "設定", then its first entry.
client_box "^VELMORA$" || fail "no main window"
menu=$((CH - 576))
click_at $((CX + 71)) $((CY + menu / 2))
sleep 1
click_at $((CX + 71)) $((CY + menu + 12))
wait_until 10 view_shown "^動作設定画面" || fail "the settings dialog did not open"
sleep 2
maximise "^動作設定画面" settings
# "戻る (OK)": 6600, 6240 twips, 1815 x 375, in the dialog's client area.
client_box "^動作設定画面" || fail "no settings dialog"
click_at $((CX + (6600 + 907) / 15)) $((CY + (6240 + 187) / 15))
wait_until 10 view_gone "^動作設定画面" || fail "戻る (OK) did not close the settings dialog"
sleep 1
kill -0 "$pid" 2> /dev/null || fail "the program ended"
grep -q "^resize " "$scn" && [ "$(grep -c "^resize " "$scn")" -eq 1 ] || fail "the main window was resized: $(grep "^resize " "$scn" | tr '\n' ' ')"
kill "$pid"
echo "the fixed windows kept their size on weston"
