#!/usr/bin/env bash
# A real Esc key in the real window: the emergency hide replaces the game with
# the decoy database window, at once, even during the intro. The decoy names
# the database program it plays as its application (WM_CLASS), not the game,
# whose desktop entry a task bar would show for it.
set -euo pipefail
velmora=$1
out=$2
source "$(dirname "$0")/../support/e2e_start.sh"
xdotool windowfocus --sync "$win"
xdotool key Escape
timeout 10 xdotool search --sync --onlyvisible --name "^Dobrix - " > /dev/null
if window_shown "^VELMORA$"; then
  echo "the main window is still shown"
  exit 1
fi
decoy=$(window_named "^Dobrix - ")
[ "$(xprop -id "$decoy" WM_CLASS)" = 'WM_CLASS(STRING) = "dobrix", "Dobrix"' ] ||
  { echo "the decoy's application: $(xprop -id "$decoy" WM_CLASS)"; exit 1; }
import -window root "$out/e2e-decoy.png"
echo "decoy shown: $out/e2e-decoy.png"
