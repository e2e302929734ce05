#!/usr/bin/env bash
# On X11 with a window manager (openbox), recorded with --record: the settings
# dialog and a message box belong to the main window (WM_TRANSIENT_FOR), so
# that the window manager keeps them above it; and a game whose main window is
# minimised pauses, although the window manager may leave the keyboard with the
# settings dialog: the recording's auto-pause, replayed, shows the game clock
# stopped and the fuel kept; the main window's return resumes the game.
set -euo pipefail
velmora=$1
out=$2
with_window_manager=1
runner=$(dirname "$velmora")/velmora-scenario
scn="$out/e2e-minimised_game_pauses.scn"
rm -f "$scn"
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_start.sh"
fail() {
  echo "FAIL: $*"
  screen "$out/e2e-minimised_game_pauses-failed.png" || true
  echo "screen: $out/e2e-minimised_game_pauses-failed.png; recording: $scn"
  exit 1
}
lines() { if [ -f "$scn" ]; then wc -l < "$scn"; else echo 0; fi; }
recorded_after() { [ -f "$scn" ] && awk -v n="$1" -v re="$2" 'NR > n && $0 ~ re { found = 1; exit } END { exit !found }' "$scn"; }
# replay N: the headless replay of the recording's first N lines; then fuel, running (the game
# clock's timer) and newest_log (the event log's newest line) tell the state they lead to.
replay() {
  { head -n "$1" "$scn"; printf 'print Form1.Label10.Caption\nprint Form1.Timer2.Enabled\nprint log 1\n'; } > "$scratch/part.scn"
  "$runner" "$scratch/part.scn" > "$scratch/part.out" 2>&1 ||
    fail "the replay of the recording's first $1 lines failed: $(tail -n 5 "$scratch/part.out")"
  fuel=$(sed -n 's/^Form1.Label10.Caption = //p' "$scratch/part.out")
  running=$(sed -n 's/^Form1.Timer2.Enabled = //p' "$scratch/part.out")
  newest_log=$(sed -n 's/^1: //p' "$scratch/part.out")
}
# transient_for WIN: the window WIN belongs to, as the window manager reads it.
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p'; }
owned_by_main() { [ "$(printf '%d' "$(transient_for "$1")")" = "$win" ]; }

client_geometry "$win"
menu=$((H - 576))
recorded_title "$scn" || fail "no title menu"
sleep 0.5
at=$(lines)
key_to "$win" Down Return
wait_until 15 recorded_after "$at" "^expect Form1.menuMode 0$" || fail "Down, Return did not start a game"
# Past the fuel's fill.
sleep 9

# A box: the menu bar's "終了" asks first, Cancel (the default) answers.
xdotool mousemove $((X + 172)) $((Y + menu / 2)) click 1
wait_until 10 window_shown "^終了$" || fail "no exit confirmation"
box=$(window_named "^終了$")
owned_by_main "$box" || fail "the exit confirmation belongs to $(transient_for "$box"), not to the main window $win"
xdotool windowfocus --sync "$box" key Return
wait_until 10 window_gone "^終了$" || fail "Cancel did not close the exit confirmation"
sleep 0.5

# The settings dialog through the menu bar: "設定", then its first entry; a click in it gives it the keyboard.
xdotool mousemove $((X + 71)) $((Y + menu / 2)) click 1
sleep 1
xdotool mousemove $((X + 71)) $((Y + menu + 12)) click 1
wait_until 10 window_shown "^動作設定画面" || fail "the settings dialog did not open"
settings=$(window_named "^動作設定画面")
owned_by_main "$settings" || fail "the settings dialog belongs to $(transient_for "$settings"), not to the main window $win"
sleep 1
replay "$(lines)"
[ "$running" = True ] || fail "the game does not run with the settings dialog open"

at=$(lines)
xdotool windowminimize --sync "$win"
wait_until 10 recorded_after "$at" "^focus lost$" || fail "no focus loss for the minimised main window"
paused=$(lines)
# The dialog went with its owner (a window manager that leaves it, and the keyboard in it, is the
# unit tests' AppFocus.AMinimisedMainWindowIsALoss...).
wait_until 10 eval 'xprop -id "$settings" WM_STATE | grep -q "Iconic"' || fail "the settings dialog stays on screen"
sleep 4
screen "$out/e2e-minimised_game_pauses.png"
echo "screen: $out/e2e-minimised_game_pauses.png"
replay "$paused"
[ "$running" = False ] || fail "the game clock runs after the main window was minimised"
grep -q "自動PAUSE" <<< "$newest_log" || fail "no automatic pause in the log: $newest_log"
fuel_paused=$fuel
replay "$(lines)"
[ "$fuel" = "$fuel_paused" ] || fail "the fuel went from $fuel_paused to $fuel while the main window was minimised"

at=$(lines)
xdotool windowactivate --sync "$win"
wait_until 10 recorded_after "$at" "^focus gained$" || fail "no focus return for the main window's return"
sleep 1
replay "$(lines)"
[ "$running" = True ] || fail "the game did not resume with the main window back"
kill "$pid"
echo "the minimised game paused with the fuel at $fuel_paused, and resumed"
