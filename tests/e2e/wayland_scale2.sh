#!/usr/bin/env bash
# The real program on Wayland (a private weston) at Qt's scale factor 2,
# recorded with --record: the main window keeps its size, so that the only
# resize is the one of its first showing, also after the settings dialog came
# and went; and the dialog's "戻る (OK)", which hands the keyboard back to the
# main window, does not pause the running game.
set -euo pipefail
velmora=$1
out=$2
scn="$out/e2e-wayland_scale2.scn"
rm -f "$scn" "$out/e2e-wayland_scale2-failed.png"
export QT_SCALE_FACTOR=2 DISPLAY_SCREEN=1600x1500x24 WESTON_WIDTH=1500 WESTON_HEIGHT=1400
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_weston.sh"

fail() {
  echo "FAIL: $*"
  screen "$out/e2e-wayland_scale2-failed.png" || true
  echo "screen: $out/e2e-wayland_scale2-failed.png; recording: $scn"
  grep -E "wl_keyboard@[0-9]+\.(enter|leave)|set_title|configure\(" "$program_log" | tail -n 30 || true
  exit 1
}
lines() { if [ -f "$scn" ]; then wc -l < "$scn"; else echo 0; fi; }
recorded_after() { [ -f "$scn" ] && awk -v n="$1" -v re="$2" 'NR > n && $0 ~ re { found = 1; exit } END { exit !found }' "$scn"; }
resizes() { grep "^resize " "$scn" | tr '\n' ' ' || true; }

wait_until 90 recorded_after 0 "^expect Form1.menuMode -1$" || fail "no title menu"
sleep 3
[ "$(resizes)" = "resize 9960 9330 " ] || fail "resizes at the start: $(resizes)"

at=$(lines)
press Down Return
wait_until 15 recorded_after "$at" "^expect Form1.menuMode 0$" || fail "Down, Return did not start a game"
started=$(lines)
sleep 6

# The settings dialog through the menu bar: "設定", then its first entry.
client_box "^VELMORA$" || fail "no main window"
menu=$((CH - 576 * scale))
click_at $((CX + 71 * scale)) $((CY + menu / 2))
sleep 1
click_at $((CX + 71 * scale)) $((CY + menu + 12 * scale))
wait_until 10 view_shown "^動作設定画面" || fail "the settings dialog did not open"
sleep 2
screen "$out/e2e-wayland_scale2-settings.png"
echo "screen: $out/e2e-wayland_scale2-settings.png"
# "戻る (OK)": 6600, 6240 twips, 1815 x 375, in the dialog's client area.
client_box "^動作設定画面" || fail "no settings dialog"
click_at $((CX + (6600 + 907) / 15 * scale)) $((CY + (6240 + 187) / 15 * scale))
wait_until 10 view_gone "^動作設定画面" || fail "戻る (OK) did not close the settings dialog"
sleep 4
screen "$out/e2e-wayland_scale2.png"
echo "screen: $out/e2e-wayland_scale2.png"

[ "$(resizes)" = "resize 9960 9330 " ] || fail "resizes after the settings dialog: $(resizes)"
[ -z "$(focus_changes "$started")" ] || fail "focus changes around the settings dialog: $(focus_changes "$started")"
keyboard_away
kill "$pid"
echo "played on weston at scale 2: $scn"
