#!/usr/bin/env bash
# A session played with real keys and clicks and recorded with --record,
# then replayed by the headless runner, which must meet every expectation
# the recording wrote of the real windows: the two back-ends agree.
# Game time follows the wall clock (late ticks are delivered, not dropped),
# so the pauses below land in the same screens on a loaded machine too.
set -euo pipefail
velmora=$1
out=$2
runner=$(dirname "$velmora")/velmora-scenario
scn="$out/e2e-session.scn"
rm -f "$scn"
velmora_args=(--record "$scn")
source "$(dirname "$0")/../support/e2e_start.sh"

key() { xdotool windowfocus --sync "$win"; xdotool key --delay 120 "$@"; }
# A click at pixel X Y of the main window's area below the menu bar; a third argument repeats it.
click() { xdotool mousemove --window "$win" "$1" "$(($2 + menu))" click ${3:+--repeat $3 --delay 80} 1; }
# The title menu's entries, by their place (twips) in the title panel.
entry() { click 220 $((($1 + 120) / 15)); }
# Answers the box called $1 (the first shown window of that name that is not the main
# window) with the keys that follow: with OK and Cancel, Cancel has the focus.
answer() {
  wait_until 10 other_window_shown "^$1$" || { echo "no box '$1'"; exit 1; }
  local box
  box=$(other_window "^$1$")
  sleep 0.5
  xdotool windowfocus --sync "$box"
  shift
  xdotool key --delay 150 "$@"
}
# The menu bar's height: the window's height less the area the game gave it,
# as the recording's first resize says.
for _ in $(seq 50); do grep -q "^resize " "$scn" && break; sleep 0.1; done
height=$(sed -n 's/^resize [0-9]* \([0-9]*\)$/\1/p' "$scn" | tail -n1)
menu=$(( $(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p') - (${height:-9330} - 690) / 15 ))

# Intro: a double click on the intro picture skips to its next part.
sleep 1.5
click 250 180 2
sleep 14
# Title menu: Down and Enter start a game; moves, shots and a pause (F8 twice).
key Down Return
sleep 5
key Left Left Up space Right space
sleep 1
key space Up Right Right space
xdotool key F8
sleep 1.5
xdotool key F8
sleep 2
key Left space Down space
sleep 2
# Leaving the game through the Game menu's third entry (the first is disabled)
# shows the score board; its back button returns to the title menu.
click 20 $((-menu / 2))
xdotool key --delay 150 Down Down Return
sleep 8
click $(((5160 + 900) / 15)) $(((5400 + 120 + 250) / 15))
sleep 2
# Exit from the title menu: refused once, then confirmed, then thanked.
entry 4920
answer 終了 Return
sleep 1
entry 4920
answer 終了 Tab space
answer VELMORA Return
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the program did not end"; exit 1; fi

echo "recorded: $scn ($(grep -c . "$scn") lines)"
for input in "^second-click " "^key 13$" "^key 32$" "^key 37$" "^shortcut F8$" "^menu ForB1$" "^click Form1.Image67(0)$" \
             "^answer OK [0-9]" "^rnd " "^expect app.ended True$" "^expect-all .* Form1.paused=-1 Form1.Image58.Visible=True " \
             "^expect-all .* Form1.Image12.Left=[0-9]* Form1.Image12.Top=[0-9]* Form1.Label35.Caption=[0-9]* "; do
  grep -q "$input" "$scn" || { echo "the recording lacks '$input'"; exit 1; }
done
"$runner" "$scn"
# The replay has teeth: the game's first Left turned into a Right is caught.
game=$(grep -n "^expect Form1.menuMode 0$" "$scn" | head -n1 | cut -d: -f1)
left=$(awk -v g="$game" 'NR > g && /^key 37$/ { print NR; exit }' "$scn")
turned="$out/e2e-session-turned.scn"
sed "${left}s/.*/key 39/" "$scn" > "$turned"
if "$runner" "$turned" > "$turned.out"; then echo "the Left of line $left turned into a Right went unnoticed"; exit 1; fi
echo "the Left of line $left turned into a Right: $(grep -c FAILED "$turned.out") failed expectations, the first:"
grep -m1 FAILED "$turned.out"
