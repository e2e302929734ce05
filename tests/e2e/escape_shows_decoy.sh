#!/usr/bin/env bash
# A real Esc key in the real window: the emergency hide replaces the game with
# the decoy database window, at once, even during the intro.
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
import -window root "$out/e2e-decoy.png"
echo "decoy shown: $out/e2e-decoy.png"
