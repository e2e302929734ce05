#!/usr/bin/env bash
# Left held down while Space is tapped: the window repeats Left itself, so
# the ship keeps moving after the Space although the desktop repeats only the
# key pressed last; the desktop's own repeats of Left are not counted again.
# The recording holds the presses the game received, and replays.
set -euo pipefail
velmora=$1
out=$2
runner=$(dirname "$velmora")/velmora-scenario
scn="$out/e2e-held_key.scn"
rm -f "$scn"
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_start.sh"

# The X server's repeat, as the program reads it: Xvfb's own, 660 ms and 25 a second.
delay=660
rate=25

# The intro skipped with a double click, then a game from the title menu.
sleep 1.5
xdotool mousemove --window "$win" 250 200 click --repeat 2 --delay 80 1
sleep 14
xdotool windowfocus --sync "$win"
xdotool key --delay 120 Down Return
sleep 5
xdotool windowfocus --sync "$win"
xdotool keydown Left
sleep 1.5
xdotool key space
sleep 1.5
xdotool keyup Left
sleep 1
xdotool key F8
sleep 0.5
kill "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done

# The game time of each Left and Space from the recording's waits; Left's presses after the
# Space, and not the twice as many that the desktop's repeats counted as well would give.
awk -v delay="$delay" -v rate="$rate" '
  /^wait / { t += $2 }
  /^key 32$/ && !space { space = t }
  /^key 37$/ { if (!first) first = t; last = t; n++; if (space && t > space) after++ }
  END {
    if (!space) { print "no Space in the recording"; exit 1 }
    if (after < 3) { printf "the held Left stopped at the Space: %d presses after it\n", after; exit 1 }
    most = int(1.25 * (last - first - delay) * rate / 1000) + 2
    if (n > most) { printf "%d presses of Left in %d ms: the desktop'"'"'s repeats counted too (at most %d)\n", n, last - first, most; exit 1 }
    printf "Left: %d presses in %d ms, %d after the Space\n", n, last - first, after
  }' "$scn"
"$runner" "$scn"
