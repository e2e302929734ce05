#!/usr/bin/env bash
# Another program takes the keyboard and gives it back while the decoy hides
# a running game: the keyboard comes back to the decoy, and the game stays
# paused behind it until the decoy is closed. The fuel the recording ends
# with tells whether the game ran on unseen.
set -euo pipefail
velmora=$1
out=$2
with_window_manager=1
scn="$out/e2e-decoy-paused.scn"
rm -f "$scn"
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_start.sh"

recorded_title "$scn"
sleep 0.5
key_to "$win" Down Return
wait_until 10 eval 'grep -q "^expect Form1.menuMode 0$" "$scn"'
sleep 4
key_to "$win" Escape
wait_until 10 window_shown "^Dobrix - " || { echo "no decoy"; exit 1; }
decoy=$(window_named "^Dobrix - ")
sleep 1
# Another program has the keyboard for two seconds, then goes.
xmessage -name other "another program" &
other=$!
pids+=($other)
wait_until 10 window_shown "^other$" || { echo "no other program"; exit 1; }
xdotool windowactivate --sync "$(window_named "^other$")" 2>/dev/null || true
sleep 2
kill "$other"
wait_until 10 window_gone "^other$"
xdotool windowactivate --sync "$decoy" 2>/dev/null || true
sleep 12
grep -q "^focus gained$" "$scn" || { echo "the keyboard's return was not seen"; exit 1; }
# The decoy's close box brings the game back; then the window system closes the game.
key_to "$decoy" alt+F4
wait_until 10 window_shown "^VELMORA$"
sleep 0.5
key_to "$win" alt+F4
wait_until 10 other_window_shown "^VELMORA$"
key_to "$(other_window "^VELMORA$")" Return
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
fuel=$(sed -n 's/^expect Form1.Label10.Caption //p' "$scn" | tail -n 1)
echo "fuel at the end: $fuel"
# Four seconds of play and one after the return burn about five; the fourteen behind the decoy must not.
[ "${fuel:-0}" -ge 92 ] || { echo "the game ran on behind the decoy"; exit 1; }
