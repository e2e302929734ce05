#!/usr/bin/env bash
# The real program on Wayland (a private weston), recorded with --record: it
# starts and takes keys, the menu bar's Alt too; another application taking the
# keyboard pauses a game and giving it back resumes it; the decoy, one of the
# program's own windows, is no such loss, so the game it hides stays paused,
# and names the database program it plays, not the game, as its application;
# and the program ends through its menu. The recording tells what the game
# did, and the headless runner must replay it with every expectation met.
set -euo pipefail
velmora=$1
out=$2
runner=$(dirname "$velmora")/velmora-scenario
scn="$out/e2e-wayland_session.scn"
rm -f "$scn" "$out/e2e-wayland_session-failed.png"
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_weston.sh"

fail() {
  echo "FAIL: $*"
  screen "$out/e2e-wayland_session-failed.png" || true
  echo "screen: $out/e2e-wayland_session-failed.png; recording: $scn"
  echo "--- the program's keyboard on Wayland (protocol events):"
  grep -E "wl_keyboard@[0-9]+\.(enter|leave)|set_title" "$program_log" | tail -n 30 || true
  exit 1
}

# The recording's lines: lines, the number of whole lines so far; recorded_after N REGEX: a line after line N matches.
lines() { if [ -f "$scn" ]; then wc -l < "$scn"; else echo 0; fi; }
recorded_after() { [ -f "$scn" ] && awk -v n="$1" -v re="$2" 'NR > n && $0 ~ re { found = 1; exit } END { exit !found }' "$scn"; }
# line_after N REGEX: the number of the first line after line N that matches.
line_after() { awk -v n="$1" -v re="$2" 'NR > n && $0 ~ re { print NR; exit }' "$scn"; }
# replay N: the headless replay of the recording's first N lines, up to the state they lead to;
# then fuel, running (the game clock's timer) and newest_log (the event log's newest line) tell it.
replay() {
  { head -n "$1" "$scn"; printf 'print Form1.Label10.Caption\nprint Form1.Timer1.Enabled\nprint log 1\n'; } > "$scratch/part.scn"
  "$runner" "$scratch/part.scn" > "$scratch/part.out" 2>&1 ||
    fail "the replay of the recording's first $1 lines failed: $(tail -n 5 "$scratch/part.out")"
  fuel=$(sed -n 's/^Form1.Label10.Caption = //p' "$scratch/part.out")
  running=$(sed -n 's/^Form1.Timer1.Enabled = //p' "$scratch/part.out")
  newest_log=$(sed -n 's/^1: //p' "$scratch/part.out")
}

# The program is a Wayland client: its windows are weston's own, of its process.
[ "$(toplevels | awk -F '\t' -v p="$pid" '$1 == p' | wc -l)" -ge 1 ] || fail "no window of the program on weston"
wait_until 10 recorded_after 0 "^focus gained$" || fail "the main window never had the keyboard"

# The title menu, then a game by its keys.
wait_until 60 recorded_after 0 "^expect Form1.menuMode -1$" || fail "no title menu"
sleep 0.5
at=$(lines)
press Down Return
wait_until 15 recorded_after "$at" "^expect Form1.menuMode 0$" || fail "Down, Return did not start a game"
recorded_after "$at" "^key 40$" && recorded_after "$at" "^key 13$" || fail "the keys are not in the recording"
started=$(line_after "$at" "^key 13$")
# Past the fuel's fill and the first seconds' protection.
sleep 9

# Another application takes the keyboard: weston gives it to the window it maps.
at=$(lines)
"${on_wayland[@]}" weston-flower > "$out/e2e-wayland_session-flower.log" 2>&1 &
flower=$!
pids+=($flower)
wait_until 20 eval 'toplevels | awk -F "\t" -v p="$flower" "\$1 == p { f = 1 } END { exit !f }"' || fail "the other application's window did not show"
wait_until 10 recorded_after "$at" "^focus lost$" || fail "no focus loss for the other application"
sleep 3
# Closed, it leaves the keyboard to the window below: the game's.
at=$(lines)
kill "$flower"
wait "$flower" 2> /dev/null || true
wait_until 10 recorded_after "$at" "^focus gained$" || fail "no focus return after the other application closed"
sleep 5

# The game on Wayland, as a person sees it.
screen "$out/e2e-wayland_session.png"
echo "screen: $out/e2e-wayland_session.png"
client_box "^VELMORA$" || fail "no main window"
menu=$((CH - 576))
((menu >= 15 && menu <= 40)) || fail "main window: $CW x $CH leaves a menu bar of $menu pixels"
shown() { at_least "$(lit_fraction "$out/e2e-wayland_session.png" $((CX + $1)) $((CY + menu + $2)) "$3" "$4")" "$5"; }
shown 0 0 512 360 0.005 || fail "the playfield is dark"
shown 512 0 144 416 0.03 || fail "the cockpit is dark"
shown 0 490 656 70 0.01 || fail "the log is dark"

# The emergency hide: the decoy replaces the game for some seconds, then its return icon brings it back.
at=$(lines)
press Escape
wait_until 10 view_shown "^Dobrix - " || fail "no decoy"
wait_until 10 view_gone "^VELMORA$" || fail "the main window stays beside the decoy"
# The decoy names the database program it plays as its application, not the game.
newest_app_id=$(grep -oE 'set_app_id\("[^"]*"\)' "$program_log" | tail -n1)
[ "$newest_app_id" = 'set_app_id("dobrix")' ] || fail "the decoy's application: $newest_app_id"
wait_until 10 recorded_after "$at" "^key 27$" || fail "Esc is not in the recording"
sleep 5
client_box "^Dobrix - " || fail "the decoy went"
decoy_menu=$((CH - 497))
((decoy_menu >= 15 && decoy_menu <= 40)) || fail "decoy: $CW x $CH leaves a menu bar of $decoy_menu pixels"
at=$(lines)
click_at $((CX + 652)) $((CY + decoy_menu + 452))
wait_until 10 view_shown "^VELMORA$" || fail "the game did not come back"
wait_until 10 view_gone "^Dobrix - " || fail "the decoy stays"
wait_until 10 recorded_after "$at" "^click Form7.Picture1$" || fail "the return icon's click is not in the recording"
sleep 1

# The menu bar by keyboard, as on X11: Alt opens it, Left wraps to its last entry "終了"; its box is
# left with Cancel, the default.
press alt
press Left Return
wait_until 10 view_shown "^終了$" || fail "Alt, Left, Return did not open the exit confirmation"
sleep 0.5
press Return
wait_until 10 view_gone "^終了$" || fail "Cancel did not close the exit confirmation"
sleep 0.5

# The end through the menu bar's last entry "終了", a command of its own, then its box and the farewell.
client_box "^VELMORA$" || fail "no main window"
click_at $((CX + 172)) $((CY + menu / 2))
wait_until 10 view_shown "^終了$" || fail "no exit confirmation"
sleep 0.5
# Cancel is the default: the button before it is OK.
press shift+Tab space
wait_until 10 eval '[ "$(views_of "^VELMORA$")" -ge 2 ]' || fail "no farewell box"
sleep 0.5
press Return
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end"
status=0
wait "$pid" || status=$?
if grep -E "Sanitizer|runtime error" "$program_log"; then fail "sanitizer report in $program_log"; fi
[ "$status" -eq 0 ] || fail "exit status $status"
recorded_after 0 "^expect app.ended True$" || fail "the recording does not end with the program"

# What the recording says the game did.
lost=$(line_after "$started" "^focus lost$")
gained=$(line_after "$lost" "^focus gained$")
escape=$(line_after "$gained" "^key 27$")
back=$(line_after "$escape" "^click Form7.Picture1$")
[ -n "$lost" ] && [ -n "$gained" ] && [ -n "$escape" ] && [ -n "$back" ] || fail "the recording lacks an event"
[ "$(focus_changes $((started - 1)) "$escape")" = "focus lost focus gained " ] ||
  fail "focus changes during the game: $(focus_changes $((started - 1)) "$escape")"
# The decoy, the boxes and the farewell are all the program's own windows.
[ -z "$(focus_changes $((escape - 1)))" ] || fail "focus changes among the program's own windows: $(focus_changes $((escape - 1)))"

# The game paused while the other application had the keyboard and ran again once it came back.
replay "$lost"
fuel_lost=$fuel
[[ "$fuel_lost" =~ ^[0-9]+$ ]] || fail "no fuel at the focus loss: '$fuel_lost'"
[[ "$newest_log" == *自動PAUSEを実行しました* ]] || fail "the focus loss did not pause the game: $newest_log"
replay $((gained - 1))
[ "$fuel" = "$fuel_lost" ] || fail "the fuel fell from $fuel_lost to $fuel while another application had the keyboard"
replay "$gained"
fuel_returned=$fuel
[[ "$newest_log" == *自動PAUSE解除* ]] || fail "the focus return did not resume the game: $newest_log"
replay $((escape - 1))
fuel_before_escape=$fuel
((fuel_before_escape < fuel_returned)) || fail "the fuel did not fall after the focus came back: $fuel_returned, then $fuel"
# The decoy paused it, and it stayed paused for as long as the decoy was up.
replay "$escape"
fuel_hidden=$fuel
[ "$running" = False ] || fail "the decoy did not pause the game"
replay $((back - 1))
[ "$running" = False ] || fail "the game ran behind the decoy: $newest_log"
[ "$fuel" = "$fuel_hidden" ] || fail "the fuel fell behind the decoy: $fuel_hidden, then $fuel"
echo "fuel: $fuel_lost at the focus loss and at its return, $fuel_before_escape at Esc," \
  "$fuel_hidden with the decoy up and at the return from it"

# A loss counts after 150 ms, or, while one of the program's windows comes or goes, once the keyboard
# has had time to come back to one of ours.
keyboard_away

"$runner" "$scn" || fail "the replay of $scn failed"
echo "played on Wayland and replayed: $scn"
