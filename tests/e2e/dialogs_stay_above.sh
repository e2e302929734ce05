#!/usr/bin/env bash
# The version window opened during a game stays above the main window while
# the game clock hands the keyboard back to the main window every second.
set -euo pipefail
velmora=$1
out=$2
with_window_manager=1
source "$(dirname "$0")/../support/e2e_start.sh"

client_geometry "$win"
menu=$((H - 576))
# The frame manager's stacking, bottom-most first: is $1 above $2?
above() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g')
  local i=0 pos1=-1 pos2=-1
  for w in $order; do
    (( w == $1 )) && pos1=$i
    (( w == $2 )) && pos2=$i
    i=$((i + 1))
  done
  (( pos1 > pos2 && pos2 >= 0 ))
}

wait_until 30 canvas_is 560 140 0,16,0 || { echo "no title menu"; exit 1; }
sleep 0.5
key_to "$win" Down Return
wait_until 10 canvas_is 560 10 32,32,32 || { echo "the game did not start"; exit 1; }
# The fuel fill, then the game clock's seconds.
sleep 8
key_to "$win" F1
wait_until 10 window_shown "^バージョン情報$" || { echo "no version window"; exit 1; }
version=$(window_named "^バージョン情報$")
sleep 3
screen "$out/e2e-dialogs_stay_above.png"
above "$version" "$win" || { echo "the main window rose over the version window"; exit 1; }
echo "the version window stays above the game: $out/e2e-dialogs_stay_above.png"
