#!/usr/bin/env bash
# Text selected, copied and dragged in the event log and in the decoy's text
# box, still on the clipboard and in the selection when the program ends
# through its menu: the program frees what Qt made for them and ends with
# status 0 and no leak report of the sanitizers.
set -euo pipefail
velmora=$1
out=$2
with_window_manager=1
source "$(dirname "$0")/../support/e2e_start.sh"
client_geometry "$win"
menu=$((H - 576))
wait_until 30 canvas_is 560 140 0,16,0 || { echo "no title menu"; exit 1; }
# drag_over X1 Y1 X2 Y2: the left button pressed at one point of the window's client area, moved and let go at the other.
drag_over() {
  xdotool mousemove $((X + $1)) $((Y + $2)) mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove $((X + $1 + ($3 - $1) * step / 5)) $((Y + $2 + ($4 - $2) * step / 5))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.3
}
# The log's lines below the cockpit: two of them selected, copied, then the selection dragged away.
drag_over 12 $((menu + 498)) 300 $((menu + 510))
xdotool key ctrl+c
drag_over 60 $((menu + 499)) 250 $((menu + 300))
screen "$out/e2e-copied_text_log.png"

# The decoy's text box: its line selected, copied and dragged.
xdotool key Escape
wait_until 10 window_shown "^Dobrix - " || { echo "no decoy"; exit 1; }
decoy=$(window_named "^Dobrix - ")
client_geometry "$decoy"
drag_over 252 $((menu + 64)) 470 $((menu + 66))
xdotool key ctrl+c
drag_over 300 $((menu + 65)) 320 $((menu + 250))
screen "$out/e2e-copied_text_decoy.png"
# Back through the icon at the bottom right, the game's.
xdotool mousemove $((X + 652)) $((Y + menu + 452)) click 1
wait_until 10 window_shown "^VELMORA$" || { echo "the game did not come back"; exit 1; }

end_from_menu_bar
ended_cleanly
echo "copied and dragged text left no leak: $out/e2e-copied_text_log.png, $out/e2e-copied_text_decoy.png"
